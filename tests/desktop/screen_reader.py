"""What a screen reader finds in the installed programs, read from the AT-SPI
tree: the main window is a frame with its caption, the windows can be found by
their captions, and every control has a name. vellum2 is started as a file
manager starts it, with a scenario, and must not leave its working files in
the shared bin folder. Usage: screen_reader.py <install folder>"""

import contextlib
import os
import subprocess
import sys
import time
import types

import pyatspi

CAPTION = "Harrowgate - The Vellum System 2"
CONTROLS = {"push button", "check box", "radio button", "combo box", "text",
            "spin button", "list", "tree", "tree table", "table", "toggle button"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def application(name, process=None, timeout=60):
    """The program's node on the accessibility bus, or None after the timeout
    or as soon as the process has ended (noted as a failure)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if process is not None and process.poll() is not None:
            check(False, "%s ended with exit status %d before it came up"
                  % (name, process.returncode))
            return None
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.3)
    return None


def window(app, role, name, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role and w.name == name:
                return w
        time.sleep(0.3)
    return None


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(root, name, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node in walk(root):
            if node.name == name and showing(node):
                return node
        time.sleep(0.3)
    return None


def unnamed_controls(root):
    return ["%s %s" % (n.getRoleName(), n.description or "")
            for n in walk(root)
            if n.getRoleName() in CONTROLS and showing(n) and not n.name.strip()]


def accessibility_bus(timeout=60):
    """Brings up the accessibility bus and its registry the way a desktop
    session does, through the session bus, and waits until the registry
    answers, so that a program started afterwards finds it ready. False when
    it does not come up in time."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        ask = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if ask.returncode == 0:
            break
        time.sleep(0.3)
    while time.time() < deadline:
        try:
            pyatspi.Registry.getDesktop(0).childCount
            return True
        except Exception:  # the registry is still starting
            time.sleep(0.3)
    return False


def wait_for(condition, timeout=15):
    deadline = time.time() + timeout
    while not condition() and time.time() < deadline:
        time.sleep(0.3)
    return condition()


@contextlib.contextmanager
def session(prefix, scenario_bytes):
    """A home folder holding keep.vmd with the given bytes, the accessibility
    bus, and a launcher for the installed programs, which returns the process;
    on leaving, every program started is ended, and when a check failed what
    each program printed is shown."""
    home = os.path.join(prefix, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    scenario = os.path.join(home, "keep.vmd")
    with open(scenario, "wb") as f:
        f.write(scenario_bytes)
    bin_folder = os.path.join(prefix, "usr", "bin")
    programs = []

    def launch(name, args):
        log = os.path.join(prefix, "%s-%d.log" % (name, len(programs)))
        with open(log, "wb") as out:
            process = subprocess.Popen([os.path.join(bin_folder, name)] + args, env=env,
                                       stdout=out, stderr=subprocess.STDOUT)
        programs.append((process, log))
        return process

    try:
        check(accessibility_bus(), "the accessibility bus did not come up")
        yield types.SimpleNamespace(home=home, env=env, scenario=scenario,
                                    bin_folder=bin_folder, launch=launch)
    finally:
        for process, _ in programs:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if failures:
            for process, log in programs:
                with open(log, "rb") as f:
                    printed = f.read().decode("utf-8", "replace").strip()
                print("--- %s (exit status %s) printed:\n%s"
                      % (" ".join(process.args), process.returncode, printed or "nothing"))


def verdict():
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


def main():
    scenario = (b'"Deep Keep","Ann","1/2/2024","It begins.",2,1\r\n'
                b'"Cellar","Town","Damp."\r\n"Tower","Town","Tall."\r\n'
                b'"Tower","1","a","b","c"\r\n')
    with session(sys.argv[1], scenario) as s:
        app = application("vellum2", s.launch("vellum2", [s.scenario]))
        check(app is not None, "vellum2 is not on the accessibility bus")
        if app is not None:
            main_window = window(app, "frame", CAPTION)
            check(main_window is not None, "no frame named %r" % CAPTION)
            if main_window is not None:
                # The scenario given on the command line: its outline window.
                check(find(main_window, "DEEP KEEP ") is not None,
                      "the outline window of the opened scenario is not found by its caption")
                for name in ("File", "Fill", "Box", "Tile Snap"):
                    check(find(main_window, name) is not None, "no control named %r" % name)
                unnamed = unnamed_controls(main_window)
                check(not unnamed, "unnamed controls in the main window: %s" % unnamed)
        check(wait_for(lambda: any("trash.vmc" in files
                                   for _, _, files in os.walk(s.env["XDG_DATA_HOME"]))),
              "the closed-map list is not in the per-user data folder")
        working = [f for f in os.listdir(s.bin_folder) if f.startswith("trash.")]
        check(not working, "working files in the bin folder: %s" % working)

        app = application("tessera", s.launch("tessera", []))
        check(app is not None, "tessera is not on the accessibility bus")
        if app is not None:
            form = window(app, "frame", "tessera")
            check(form is not None, "tessera's window is not a frame named 'tessera'")
            if form is not None:
                for name in ("OPEN", "SAVE", "EXIT", "Tile slot 1", "Tile slot 24"):
                    check(find(form, name) is not None, "no control named %r" % name)
                unnamed = unnamed_controls(form)
                check(not unnamed, "unnamed controls in tessera: %s" % unnamed)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
