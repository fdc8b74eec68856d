"""A map window closed as a user closes it, with real X input (xdotool):
the installed vellum2 opens a scenario, a click on the map's node in the
outline opens its window, a click on its canvas and Ctrl+F4 close it (the map
goes to the closed-map list), a second click on the node brings it back, and
a click on its title bar's close button closes it again.
Usage: user_closing.py <install folder>"""

import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(__file__))
from screen_reader import application, check, failures, find, start, window  # noqa: E402

CAPTION = "Harrowgate - The Vellum System 2"


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def click_at(x, y):
    # The pointer comes from elsewhere, as a hand moves it.
    xdotool("mousemove", x + 5, y + 5)
    time.sleep(0.2)
    xdotool("mousemove", x, y)
    time.sleep(0.2)
    xdotool("click", "1")
    time.sleep(0.8)


def click(node):
    x, y, w, h = extents(node)
    click_at(x + w // 2, y + h // 2)


def gone(root, name, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if find(root, name, timeout=0.5) is None:
            return True
        time.sleep(0.3)
    return False


def closed_list(home):
    for folder, _, files in os.walk(os.path.join(home, "data")):
        if "trash.vmc" in files:
            with open(os.path.join(folder, "trash.vmc"), "rb") as f:
                return f.read()
    return None


def main():
    prefix = sys.argv[1]
    home = os.path.join(prefix, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    scenario = os.path.join(home, "keep.vmd")
    with open(scenario, "wb") as f:
        f.write(b'"Deep Keep","Ann","1/2/2024","It begins.",1,0\r\n'
                b'"Cellar","Town","Damp."\r\n')
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        time.sleep(0.5)
        program = start(os.path.join(prefix, "usr", "bin", "vellum2"), [scenario], env)
        app = application("vellum2")
        main_window = window(app, "frame", CAPTION) if app else None
        check(main_window is not None, "vellum2's main window did not come up")
        if main_window is None:
            return 1
        # The whole screen for the frame, as a maximised window has it (there
        # is no window manager here to maximise it).
        frame_id = subprocess.run(["xdotool", "search", "--name", CAPTION], check=True,
                                  capture_output=True, text=True).stdout.split()[0]
        xdotool("windowsize", frame_id, 1280, 1024)
        time.sleep(1)
        record = b'"Cellar","Town","Damp."\r\n'
        check(closed_list(home) == record, "Open did not list the closed map")

        node = find(main_window, "Cellar")
        check(node is not None, "no outline node 'Cellar'")
        click(node)
        map_window = find(main_window, "Map canvas")
        check(map_window is not None, "a click on the node did not open the map")
        check(closed_list(home) == b"", "the reopened map is still listed as closed")

        # A click on the canvas, then Ctrl+F4.
        click(map_window)
        xdotool("key", "ctrl+F4")
        check(gone(main_window, "Map canvas"), "Ctrl+F4 did not close the map window")
        check(closed_list(home) == record, "the map closed with Ctrl+F4 is not listed")

        # Back from the outline, then the close button of its title bar.
        click(find(main_window, "Cellar"))
        map_window = find(main_window, "Map canvas")
        check(map_window is not None, "the closed map did not come back from the outline")
        if map_window is not None:
            # The sub-window around the canvas: the outermost node named
            # after the map, title bar included.
            frame, node = None, map_window
            while node is not None:
                if node.name == "Cellar":
                    frame = node
                node = node.parent
            check(frame is not None, "the map window is not named after its map")
            x, y, w, h = extents(frame)
            click_at(x + w - 12, y + 9)
            check(gone(main_window, "Map canvas"), "the close button did not close the map")
            check(closed_list(home) == record, "the map closed by its button is not listed")
    finally:
        if program is not None:
            program.terminate()
            program.wait(10)
        bus.terminate()
        bus.wait(10)
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
