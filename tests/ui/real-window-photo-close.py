#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real program on an X server (run under xvfb-run), opens a photo that blocks
whoever opens it (a FIFO with no writer, as a file on a stalled mount does) or never ends
(/dev/zero) through «Открыть фото…» by key presses, then closes the photo dialog and the window
as a window manager does: the program must end within a second."""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, error, protocol
from Xlib.ext import xtest

MAIN_TITLE = "Цвет -> Номинал"
# A second is the bound; the test allows twice that on a loaded machine.
CLOSE_LIMIT_S = 2.0


def fail(what):
    sys.exit(f"FAIL: {what}")


def wait_for(what, condition, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    fail(f"{what} within {seconds} s")


def title_of(screen, window):
    name = window.get_full_property(screen.intern_atom("_NET_WM_NAME"),
                                    screen.intern_atom("UTF8_STRING"))
    return name.value.decode("utf-8") if name is not None else ""


def window_where(screen, test):
    """The first shown top-level window whose title passes the test."""
    for window in screen.screen().root.query_tree().children:
        try:  # a window may go while it is looked at
            if window.get_attributes().map_state == X.IsViewable and test(
                    title_of(screen, window)):
                return window
        except error.XError:
            pass
    return None


def press(screen, *keys, modifier=None):
    code_of = lambda key: screen.keysym_to_keycode(XK.string_to_keysym(key))
    if modifier:
        xtest.fake_input(screen, X.KeyPress, code_of(modifier))
    for key in keys:
        xtest.fake_input(screen, X.KeyPress, code_of(key))
        xtest.fake_input(screen, X.KeyRelease, code_of(key))
        screen.sync()
        time.sleep(0.03)
    if modifier:
        xtest.fake_input(screen, X.KeyRelease, code_of(modifier))
    screen.sync()


def close(screen, window):
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    window.send_event(protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    screen.flush()


KEYSYMS = {".": "period", "-": "minus"}


def open_and_close(program, workdir, name):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LANGUAGE="ru")
    child = subprocess.Popen([program], cwd=workdir, env=environment)
    try:
        screen = display.Display()
        main = wait_for("the window to appear",
                        lambda: window_where(screen, lambda title: title == MAIN_TITLE))
        main.set_input_focus(X.RevertToParent, X.CurrentTime)
        screen.sync()
        press(screen, "o", modifier="Control_L")
        asking = wait_for("the open dialog", lambda: window_where(
            screen, lambda title: title not in ("", MAIN_TITLE)))
        asking.set_input_focus(X.RevertToParent, X.CurrentTime)
        screen.sync()
        time.sleep(0.3)
        press(screen, *[KEYSYMS.get(letter, letter) for letter in name])
        time.sleep(0.3)
        reading = lambda: window_where(screen, lambda title: title.endswith(": " + name))
        for _ in range(3):
            press(screen, "Return")
            if wait_for("a moment", lambda: reading() or True, 1.0) and reading():
                break
            time.sleep(0.5)
        dialog = wait_for(f"the photo dialog on {name}", reading)
        time.sleep(0.5)  # as long as the view's decoding takes to reach the file
        close(screen, dialog)
        wait_for("the photo dialog to close", lambda: reading() is None)
        close(screen, main)
        closed = time.monotonic()
        try:
            code = child.wait(timeout=CLOSE_LIMIT_S)
        except subprocess.TimeoutExpired:
            fail(f"the program still runs {CLOSE_LIMIT_S} s after its window closed on {name}")
        took = time.monotonic() - closed
        if code != 0:
            fail(f"the program ended with exit code {code} on {name}")
        print(f"{name}: the program ended {took * 1000:.0f} ms after its window closed")
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as workdir:
        os.mkfifo(os.path.join(workdir, "stalled.png"))
        os.symlink("/dev/zero", os.path.join(workdir, "zero.png"))
        for name in ("stalled.png", "zero.png"):
            open_and_close(program, workdir, name)
    print("real window: a photo that blocks or never ends holds neither the window nor its end")


if __name__ == "__main__":
    main()
