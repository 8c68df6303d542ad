#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up of rezistika against widgets_window, a window with the same widgets and none of its
work. Both start in turn on one Xvfb, each in a fresh empty directory; prints the medians of
the time from exec to the window being mapped, to the first refresh (adjustment.ini written),
the peak resident memory, and rezistika's ratios to the floor.

    startup-bench.py [--runs N] REZISTIKA WIDGETS_WINDOW
"""

import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

REFRESH_DEFERRAL_MS = 50  # the main window's Timer1 interval
GOAL = 1.10
TIMEOUT_S = 10
POLL_S = 0.001  # how long one wait for an X event lasts before the settings file is checked


def start_display():
    """Starts Xvfb; returns it and its display name once it is ready."""
    number_read, number_written = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(number_written), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp"],
        pass_fds=[number_written], stderr=subprocess.DEVNULL)
    os.close(number_written)
    with os.fdopen(number_read) as number:
        name = number.readline().strip()
    if not name:
        sys.exit("startup-bench: Xvfb did not start")
    return server, ":" + name


class Windows:
    """Map notifications of top-level windows on the display, and closing them."""

    def __init__(self, name):
        self.screen = display.Display(name)
        self.root = self.screen.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.screen.intern_atom("_NET_WM_PID")
        self.protocols = self.screen.intern_atom("WM_PROTOCOLS")
        self.delete = self.screen.intern_atom("WM_DELETE_WINDOW")

    def mapped_by(self, pid):
        while self.screen.pending_events():
            event = self.screen.next_event()
            if event.type != X.MapNotify or event.override:
                continue
            owner = event.window.get_full_property(self.pid_atom, X.AnyPropertyType)
            if owner is not None and list(owner.value) == [pid]:
                return event.window
        return None

    def close(self, window):
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=self.protocols,
            data=(32, [self.delete, X.CurrentTime, 0, 0, 0])))
        self.screen.flush()


def measure(program, display_name, windows, refreshes):
    """One start: milliseconds to the map and to the refresh (or None), and peak MiB."""
    with tempfile.TemporaryDirectory(prefix="startup-") as workdir:
        settings = os.path.join(workdir, "adjustment.ini")
        environment = dict(os.environ, DISPLAY=display_name, QT_QPA_PLATFORM="xcb")
        environment.pop("WAYLAND_DISPLAY", None)
        start = time.monotonic()
        child = subprocess.Popen([program], cwd=workdir, env=environment,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        window = mapped = refreshed = None
        while window is None or (refreshes and refreshed is None):
            now = time.monotonic()
            if window is None and (window := windows.mapped_by(child.pid)) is not None:
                mapped = now
            if refreshes and refreshed is None and os.path.exists(settings):
                refreshed = now
            if now - start > TIMEOUT_S:
                child.kill()
                sys.exit(f"startup-bench: {program} showed no window or wrote no settings")
            select.select([windows.screen.fileno()] if window is None else [], [], [], POLL_S)
        windows.close(window)
        status, rusage = wait_with_usage(child)
        if status != 0:
            sys.exit(f"startup-bench: {program} failed, wait status {status}")
        to_ms = lambda moment: None if moment is None else (moment - start) * 1000
        return to_ms(mapped), to_ms(refreshed), rusage.ru_maxrss / 1024


def wait_with_usage(child):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        pid, status, rusage = os.wait4(child.pid, os.WNOHANG)
        if pid == child.pid:
            child.returncode = status  # reaped here; Popen must not wait for it again
            return status, rusage
        time.sleep(POLL_S)
    child.kill()
    sys.exit("startup-bench: the program did not end when its window closed")


def main():
    parser = argparse.ArgumentParser(description="Start-up of a program against a floor window.")
    parser.add_argument("--runs", type=int, default=15, help="starts of each (default 15)")
    parser.add_argument("program", help="rezistika")
    parser.add_argument("floor", help="the window with the same widgets and no work")
    arguments = parser.parse_args()
    if arguments.runs < 1:
        parser.error("--runs must be at least 1")

    server, name = start_display()
    try:
        windows = Windows(name)
        program, floor = [], []
        for _ in range(arguments.runs):
            program.append(measure(arguments.program, name, windows, refreshes=True))
            floor.append(measure(arguments.floor, name, windows, refreshes=False))
    finally:
        server.terminate()
        server.wait()

    median = lambda samples, i: statistics.median(sample[i] for sample in samples)
    floor_map = median(floor, 0)
    rows = [("window mapped (ms)", median(program, 0), floor_map),
            (f"first refresh - {REFRESH_DEFERRAL_MS} ms (ms)",
             median(program, 1) - REFRESH_DEFERRAL_MS, floor_map),
            ("peak RSS (MiB)", median(program, 2), median(floor, 2))]
    print(f"startup-bench: {arguments.runs} starts of each, in turn, on Xvfb {name}, "
          f"{len(os.sched_getaffinity(0))} cores")
    print(f"{'median':30} {'rezistika':>10} {os.path.basename(arguments.floor):>15} {'ratio':>6}  goal")
    for label, value, against in rows:
        print(f"{label:30} {value:10.1f} {against:15.1f} {value / against:6.2f}  <= {GOAL:.2f}")


if __name__ == "__main__":
    main()
