#!/usr/bin/python3
"""Reads what a screen reader reads of a program's window through AT-SPI, and presses its buttons.

usage: accessible_tree.py APP WINDOW            prints "role|name|description" for each object of the window
       accessible_tree.py APP WINDOW press NAME  does the first action of the push button NAME
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def window_of(app_name, title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != app_name:
            continue
        for j in range(app.get_child_count()):
            w = app.get_child_at_index(j)
            if w is not None and w.get_name() == title:
                return w
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def description_of(node):
    return node.get_description() or ""


def main():
    app_name, title = sys.argv[1], sys.argv[2]
    window = window_of(app_name, title)
    if window is None:
        sys.exit(1)
    if len(sys.argv) == 5 and sys.argv[3] == "press":
        for node in walk(window):
            if node.get_role_name() == "push button" and node.get_name() == sys.argv[4]:
                Atspi.Action.do_action(node, 0)
                return
        sys.exit(2)
    for node in walk(window):
        print(f"{node.get_role_name()}|{node.get_name()}|{description_of(node)}")


main()
