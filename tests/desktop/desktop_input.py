"""Real X input for the desktop checks (xdotool), aimed at nodes of the AT-SPI
tree: the pointer comes from elsewhere and clicks as a hand does."""

import subprocess
import time

import pyatspi

from screen_reader import CAPTION, application, check, find, wait_for, window


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def point_to(x, y):
    xdotool("mousemove", x + 5, y + 5)
    time.sleep(0.2)
    xdotool("mousemove", x, y)
    time.sleep(0.2)


def click_at(x, y):
    point_to(x, y)
    xdotool("click", "1")
    time.sleep(0.8)


def click(node):
    x, y, w, h = extents(node)
    click_at(x + w // 2, y + h // 2)


def gone(root, name, timeout=10):
    return wait_for(lambda: find(root, name, timeout=0.5) is None, timeout)


def fill_screen(caption):
    """The whole screen for the top-level window, as a maximised window has
    it (there is no window manager here to maximise it)."""
    window_id = subprocess.run(["xdotool", "search", "--name", caption], check=True,
                               capture_output=True, text=True).stdout.split()[0]
    xdotool("windowsize", window_id, 1280, 1024)
    time.sleep(1)


def sub_window(node, title):
    """The outermost node around node named title: a sub-window with its
    title bar."""
    frame = None
    while node is not None:
        if node.name == title:
            frame = node
        node = node.parent
    return frame


def close_button(frame):
    """Where the style draws a sub-window's close button: the right end of
    its title bar."""
    x, y, w, _ = extents(frame)
    return x + w - 12, y + 9


def vellum_on_screen(session, args):
    """vellum2 started with args, its main window given the whole screen;
    the main window's node, or None (a failure noted) when it did not come up."""
    app = application("vellum2", session.launch("vellum2", args))
    main_window = window(app, "frame", CAPTION) if app else None
    check(main_window is not None, "vellum2's main window did not come up")
    if main_window is not None:
        fill_screen(CAPTION)
    return main_window
