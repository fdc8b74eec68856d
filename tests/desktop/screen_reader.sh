#!/usr/bin/env bash
# Installs both programs into a temporary folder and runs a check on them
# through the AT-SPI accessibility bus, under a virtual display, with real X
# input where the check needs it: by default what a screen reader finds.
# Skipped (exit 77) when the AT-SPI bindings, xdotool or the display are
# missing. Usage: screen_reader.sh <build folder> <cmake> [check.py]
set -euo pipefail
build="$1"
cmake="$2"
check="${3:-screen_reader.py}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3

missing=()
[[ -x $python ]] && "$python" -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=("at-spi2-core")
command -v dbus-run-session >/dev/null || missing+=("dbus-daemon")
command -v Xvfb >/dev/null || missing+=("xvfb")
command -v xdotool >/dev/null || missing+=("xdotool")
if ((${#missing[@]})); then
  echo "SKIPPED: the screen-reader check needs ${missing[*]} (scripts/bootstrap installs them)"
  exit 77
fi

work="$(mktemp -d)"
xserver=
cleanup() {
  [[ -n $xserver ]] && kill "$xserver" 2>/dev/null && wait "$xserver" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The session's sockets (the accessibility bus among them) in a folder of its
# own, never shared with the user's session or another run.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$cmake" --install "$build" --prefix "$work/usr" >/dev/null

# A virtual display of its own: the server picks a free display number and
# writes it once it accepts connections, so nothing starts before it is ready
# and a display left behind by another run is never taken.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 1 300); do
  [[ -s $work/display ]] && break
  kill -0 "$xserver" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s $work/display ]]; then
  echo "FAIL: the virtual display did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
dbus-run-session -- "$python" "$here/$check" "$work"
