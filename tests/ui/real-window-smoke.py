#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Starts the real program on an X server (run under xvfb-run) in an empty directory: its
window must appear with its title and fixed size (the client area's width, and its height
with the menu bar's over it), the first refresh must write
adjustment.ini, and closing the window as a window manager does must end it cleanly."""

import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

TITLE = "Цвет -> Номинал"
CLIENT_SIZE = (647, 494)


def wait_for(what, condition, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    sys.exit(f"FAIL: {what} within {seconds} s")


def window_titled(screen, title):
    net_wm_name = screen.intern_atom("_NET_WM_NAME")
    utf8 = screen.intern_atom("UTF8_STRING")
    for window in screen.screen().root.query_tree().children:
        name = window.get_full_property(net_wm_name, utf8)
        if name is not None and name.value.decode("utf-8") == title:
            return window
    return None


def main():
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as workdir:
        # The real window system, whatever platform the caller chose for its own tests.
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        child = subprocess.Popen([program], cwd=workdir, env=environment)
        try:
            screen = display.Display()
            window = wait_for("the window to appear", lambda: window_titled(screen, TITLE))
            geometry = window.get_geometry()
            size = (geometry.width, geometry.height)
            width, height = CLIENT_SIZE
            if geometry.width != width or not height + 10 < geometry.height < height + 60:
                sys.exit(f"FAIL: window is {geometry.width}x{geometry.height}, not {width} wide "
                         f"and {height} with a menu bar high")
            hints = window.get_wm_normal_hints()
            if (hints.min_width, hints.min_height) != size or (hints.max_width, hints.max_height) != size:
                sys.exit("FAIL: the window can be resized")
            settings = os.path.join(workdir, "adjustment.ini")
            wait_for("the first refresh to write adjustment.ini", lambda: os.path.exists(settings))

            protocols = screen.intern_atom("WM_PROTOCOLS")
            delete = screen.intern_atom("WM_DELETE_WINDOW")
            close = protocol.event.ClientMessage(
                window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            window.send_event(close)
            screen.flush()
            code = child.wait(timeout=10)
            if code != 0:
                sys.exit(f"FAIL: the program ended with exit code {code}")
        finally:
            if child.poll() is None:
                child.kill()
                child.wait()
    print("real window: shown, refreshed and closed cleanly")


if __name__ == "__main__":
    main()
