"""The freehand pencil with real X input (xdotool): after the pointer has
passed over a map in tile mode, a pencil is chosen and the pointer moved over
the map without a button held; the map must stay as it was (the picture
written when its window closes is byte for byte the one written before). A
real stroke then changes it, which shows the pointer was on the canvas.
Usage: pencil_hover.py <install folder>"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from desktop_input import (click, click_at, close_button, extents, gone, point_to,  # noqa: E402
                           sub_window, vellum_on_screen, xdotool)
from screen_reader import check, find, session, verdict  # noqa: E402


def open_map(main_window):
    """The map reopened from the outline and brought to the front by its
    title bar; its sub-window and the canvas's top-left corner on screen."""
    click(find(main_window, "Cellar"))
    canvas = find(main_window, "Map canvas")
    if canvas is None:
        return None, None
    frame = sub_window(canvas, "Cellar")
    x, y, w, _ = extents(frame)
    click_at(x + w // 2, y + 9)
    cx, cy, _, _ = extents(canvas)
    return frame, (cx, cy)


def close_map(main_window, frame, image_path):
    click_at(*close_button(frame))
    check(gone(main_window, "Map canvas"), "the map window did not close")
    with open(image_path, "rb") as f:
        return f.read()


def main():
    header = b'"Deep Keep","Ann","1/2/2024","It begins.",1,0\r\n'
    with session(sys.argv[1], header + b'"Cellar","Town","Damp."\r\n') as s:
        image_path = s.scenario + "Cellar.lrk"
        main_window = vellum_on_screen(s, [s.scenario])
        if main_window is None:
            return verdict()

        frame, _ = open_map(main_window)
        check(frame is not None, "the map did not open from the outline")
        if frame is None:
            return verdict()
        before = close_map(main_window, frame, image_path)

        # Tile mode (the scenario was just opened): the pointer passes over.
        frame, (cx, cy) = open_map(main_window)
        point_to(cx + 300, cy + 300)
        point_to(cx + 450, cy + 420)
        click(find(main_window, "Freehand Pencil"))
        point_to(cx + 350, cy + 200)
        point_to(cx + 250, cy + 380)
        time.sleep(0.5)
        check(close_map(main_window, frame, image_path) == before,
              "moving the pointer with a pencil and no button held drew on the map")

        # A stroke with the button held does draw.
        frame, (cx, cy) = open_map(main_window)
        point_to(cx + 300, cy + 300)
        xdotool("mousedown", "1")
        for step in range(1, 6):
            xdotool("mousemove", cx + 300 + 30 * step, cy + 300)
            time.sleep(0.1)
        xdotool("mouseup", "1")
        time.sleep(0.5)
        check(close_map(main_window, frame, image_path) != before,
              "a pencil stroke with the button held left the map unchanged")
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
