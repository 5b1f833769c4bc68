# SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
# SPDX-License-Identifier: MIT
"""Play the running table by keys and print what a screen reader would read at each step.

Run by scripts/screen-reader-check, which starts the private buses, the X server and the game.
Usage: play_by_keys.py <X window id of the table>
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "trivela-3cp"

# (what the player does, the keys xdotool presses)
STEPS = [
    ("the table opens", None),
    ("Enter: deal", "Return"),
    ("Space on Play: play the hand", "space"),
    ("Space on Deal: deal again", "space"),
    ("Alt+F: fold", "alt+f"),
    ("Shift+Tab", "shift+Tab"),
    ("Shift+Tab", "shift+Tab"),
    ("Down: next sound level", "Down"),
    ("Tab", "Tab"),
    ("Tab", "Tab"),
]

EVENTS = ("object:state-changed:focused", "object:property-change:accessible-description",
          "object:property-change:accessible-name", "object:text-changed:insert")
told = []


def on_event(event):
    told.append(event)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.1)
    sys.exit(f"{APP_NAME} never showed up on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def value_of(node):
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        # An editable list shows its level in its text field.
        return " ".join(value_of(child) for child in node if child is not None)
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        return str(node.queryValue().currentValue)
    except NotImplementedError:
        return ""


def reading(node):
    parts = [f"[{node.getRoleName()}]", f"name={node.name!r}"]
    if node.description:
        parts.append(f"description={node.description!r}")
    value = value_of(node)
    if value:
        parts.append(f"value={value!r}")
    return " ".join(parts)


def focused(app):
    for node in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def settle(seconds):
    """Let the bus deliver the game's events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def print_told():
    for event in told:
        if event.source is None:
            continue
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            continue
        what = event.any_data if isinstance(event.any_data, str) else ""
        print(f"    told: {event.type} on [{event.source.getRoleName()}] {event.source.name!r}"
              + (f" -> {what!r}" if what else ""))
    told.clear()


def print_read_outs(app):
    print("  read-outs (flat review):")
    for node in walk(app):
        if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) and ":" in (node.name or ""):
            print(f"    {reading(node)}")


def main():
    window = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    app = find_app()
    frame = app[0]
    print(f"application {app.name!r}: top window {reading(frame)}")
    for node in walk(app):
        if node.getRole() == pyatspi.ROLE_IMAGE and "Pay Table" in (node.name or ""):
            print(f"  felt: {reading(node)}")
    for what, keys in STEPS:
        # Without a window manager, the table has the keyboard only while it is given it.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        if keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
        settle(1.0)
        node = focused(app)
        print(f"* {what}: focus on {reading(node) if node else '(nothing)'}")
        print_told()
        if what.startswith("Space on Play"):
            print_read_outs(app)
    pyatspi.Registry.deregisterEventListener(on_event, *EVENTS)


if __name__ == "__main__":
    main()
