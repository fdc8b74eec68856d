"""A map window closed as a user closes it, with real X input (xdotool):
the installed vellum2 opens a scenario, a click on the map's node in the
outline opens its window, a click on its canvas and Ctrl+F4 close it (the map
goes to the closed-map list), a second click on the node brings it back, and
a click on its title bar's close button closes it again.
Usage: user_closing.py <install folder>"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from desktop_input import click, click_at, close_button, gone, sub_window, vellum_on_screen, xdotool  # noqa: E402
from screen_reader import check, find, session, verdict  # noqa: E402


def closed_list(home):
    for folder, _, files in os.walk(os.path.join(home, "data")):
        if "trash.vmc" in files:
            with open(os.path.join(folder, "trash.vmc"), "rb") as f:
                return f.read()
    return None


def main():
    record = b'"Cellar","Town","Damp."\r\n'
    with session(sys.argv[1], b'"Deep Keep","Ann","1/2/2024","It begins.",1,0\r\n' + record) as s:
        main_window = vellum_on_screen(s, [s.scenario])
        if main_window is None:
            return verdict()
        check(closed_list(s.home) == record, "Open did not list the closed map")

        node = find(main_window, "Cellar")
        check(node is not None, "no outline node 'Cellar'")
        click(node)
        map_window = find(main_window, "Map canvas")
        check(map_window is not None, "a click on the node did not open the map")
        check(closed_list(s.home) == b"", "the reopened map is still listed as closed")

        # A click on the canvas, then Ctrl+F4.
        click(map_window)
        xdotool("key", "ctrl+F4")
        check(gone(main_window, "Map canvas"), "Ctrl+F4 did not close the map window")
        check(closed_list(s.home) == record, "the map closed with Ctrl+F4 is not listed")

        # Back from the outline, then the close button of its title bar.
        click(find(main_window, "Cellar"))
        map_window = find(main_window, "Map canvas")
        check(map_window is not None, "the closed map did not come back from the outline")
        if map_window is not None:
            frame = sub_window(map_window, "Cellar")
            check(frame is not None, "the map window is not named after its map")
            click_at(*close_button(frame))
            check(gone(main_window, "Map canvas"), "the close button did not close the map")
            check(closed_list(s.home) == record, "the map closed by its button is not listed")
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
