#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads a resistor as a screen-reader user would, through a real AT-SPI client.

Starts, each of its own and in a fresh temporary directory, a virtual X display, a private
D-Bus session bus, the AT-SPI bus launcher and registry, and then the program with Qt's AT-SPI
bridge switched on. With pyatspi it walks the program's accessible tree and checks the names,
roles, descriptions and relations of the grid, the legends, the menu bar and the named
controls; then it reads 4,7 kOhm 5% with key presses alone, as the user's keyboard would send
them, checks the chosen cells, and hears the result label's new name announced; then reads the chip code 68C
in the SMD dialog, by keyboard too, and hears its answer as the field's description. Every
process it started, and whatever they started, is stopped by its PID at the end.

Usage: at-spi-reading.py PROGRAM
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Цвет -> Номинал"
TIME_LIMIT_S = 90
started = []  # every process this script started, in order


def fail(message):
    raise SystemExit(f"FAIL: {message}")


def wait_for(what, condition, seconds=15.0, pump=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if pump:
            pump()
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    fail(f"{what} within {seconds} s")


def in_order(wanted, seen):
    """Whether everything wanted was seen, in that order, among other things."""
    rest = iter(seen)
    return all(item in rest for item in wanted)


def start(command, env, **options):
    child = subprocess.Popen(command, env=env, **options)
    started.append(child)
    return child


def descendants(pid):
    """The PIDs of the processes below pid, deepest first."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))

    def below(parent):
        return [pid for child in children.get(parent, []) for pid in below(child) + [child]]

    return below(pid)


def gone(pid, seconds):
    """Waits until the process has ended and its parent has reaped it."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not os.path.exists(f"/proc/{pid}"):
            return True
        time.sleep(0.02)
    return False


def stop_everything():
    # Deepest first, each reaped by its still living parent before that parent is stopped.
    for child in reversed(started):
        for pid in descendants(child.pid):
            try:
                os.kill(pid, signal.SIGTERM)
                if not gone(pid, 3):
                    os.kill(pid, signal.SIGKILL)
                    gone(pid, 3)
            except ProcessLookupError:
                pass
        if child.poll() is None:
            child.terminate()
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()


def start_services(workdir):
    env = {key: value for key, value in os.environ.items()
           if key not in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY")}
    env["HOME"] = workdir
    env["XDG_RUNTIME_DIR"] = workdir

    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp"], env, pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        env["DISPLAY"] = ":" + display_number.readline().strip()

    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                stdout=subprocess.PIPE, text=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
    accessibility_bus = wait_for("the accessibility bus", lambda: accessibility_bus_address(env))
    start(["/usr/libexec/at-spi2-registryd"], dict(env, AT_SPI_BUS_ADDRESS=accessibility_bus))
    return env


def ask_session_bus(env, destination, path, method, *arguments):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", f"--dest={destination}", path, method,
         *arguments], env=env, capture_output=True, text=True)
    return reply.stdout.strip() if reply.returncode == 0 else None


def accessibility_bus_address(env):
    # Asked only once the launcher owns the name, so the session bus starts no second one.
    owned = ask_session_bus(env, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
    if owned is None or not owned.endswith("true"):
        return None
    return ask_session_bus(env, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")


def main():
    program = os.path.abspath(sys.argv[1])
    signal.signal(signal.SIGALRM, lambda *_: fail(f"the whole test within {TIME_LIMIT_S} s"))
    signal.alarm(TIME_LIMIT_S)
    with tempfile.TemporaryDirectory() as workdir:
        try:
            env = start_services(workdir)
            run_checks(program, workdir, env)
        finally:
            stop_everything()
    print("AT-SPI: names, roles and a keyboard reading heard through the accessibility bus")


def run_checks(program, workdir, env):
    # The client connects through the same session bus as the program.
    os.environ["DISPLAY"] = env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    import pyatspi
    from gi.repository import GLib
    from Xlib import X, XK, display
    from Xlib.ext import xtest

    def pump():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    program_env = dict(env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb", LC_ALL="ru_RU.UTF-8")
    start([program], program_env, cwd=workdir)
    settings = os.path.join(workdir, "adjustment.ini")
    wait_for("the first refresh", lambda: os.path.exists(settings))

    def frame():
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            for window in application or []:
                if window is not None and window.name == TITLE:
                    return window
        return None

    window = wait_for("the window in the accessibility tree", frame)

    def everything():
        return pyatspi.findAllDescendants(window, lambda node: True)

    def one(role, name, description=None):
        found = [node for node in everything() if node.getRole() == role and node.name == name
                 and (description is None or node.description == description)]
        if len(found) != 1:
            fail(f"{len(found)} objects of role {role} named {name!r} ({description!r})")
        return found[0]

    # The grid: radio buttons named by colour and caption, described by band and role and what
    # the colour means there.
    one(pyatspi.ROLE_RADIO_BUTTON, "Фиолетовый, 7",
        "полоса 2, вторая цифра. Фиолетовый: цифра 7")
    one(pyatspi.ROLE_RADIO_BUTTON, "Красный, x100",
        "полоса 3, множитель. Красный: множитель ×100")
    one(pyatspi.ROLE_RADIO_BUTTON, "Золотой", "полоса 4, допуск. Золотой: допуск 5%")
    violet = one(pyatspi.ROLE_PUSH_BUTTON, "Фиолетовый")
    if not violet.description:
        fail("the legend has no description")
    one(pyatspi.ROLE_TEXT, "Обозначение")
    one(pyatspi.ROLE_TEXT, "Результаты")
    one(pyatspi.ROLE_IMAGE, "Резистор")
    combo = [node for node in everything() if node.getRole() == pyatspi.ROLE_COMBO_BOX]
    if len(combo) != 1:
        fail("no single combo box")
    labels = [relation.getTarget(0).name for relation in combo[0].getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if labels != ["Полос"]:
        fail(f"the band-count list is labelled by {labels}")
    result = one(pyatspi.ROLE_LABEL, "Результат")
    # The menu bar's menus by their names, and the auto-add switch by its own, though
    # «Добавить» covers its caption.
    bars = [node for node in everything() if node.getRole() == pyatspi.ROLE_MENU_BAR]
    if len(bars) != 1:
        fail(f"{len(bars)} menu bars")
    menus = [menu.name for menu in bars[0]]
    if menus != ["Файл", "Правка", "Справка"]:
        fail(f"the menu bar holds {menus}")
    one(pyatspi.ROLE_CHECK_BOX, "Добавлять автоматом")

    heard, focused_names = [], []
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append(event.source.name), "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(
        lambda event: event.detail1 and focused_names.append(event.source.name),
        "object:state-changed:focused")

    # The keyboard: Tab from «Добавить» round to the grid, digits for the digits and the
    # multiplier, Up to gold and Space; the designator, «Показать!» with Space.
    screen = display.Display(env["DISPLAY"])
    root = screen.screen().root
    def titled(child):
        name = child.get_full_property(screen.intern_atom("_NET_WM_NAME"),
                                       screen.intern_atom("UTF8_STRING"))
        return name is not None and name.value.decode("utf-8") == TITLE

    top = [child for child in root.query_tree().children if titled(child)]
    if len(top) != 1:
        fail("no single window titled so on the display")
    top[0].set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()

    def press(*keys):
        for key in keys:
            code = screen.keysym_to_keycode(XK.string_to_keysym(key))
            xtest.fake_input(screen, X.KeyPress, code)
            xtest.fake_input(screen, X.KeyRelease, code)
            screen.sync()
            time.sleep(0.05)
        pump()

    def focused():
        for node in everything():
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None

    wait_for("«Добавить» to hold the focus", lambda: focused() is not None and
             focused().name == "Добавить", pump=pump)
    press("Tab", "Tab", "Tab", "Tab", "Tab")
    entry = wait_for("the grid to take the focus", focused, pump=pump)
    if (entry.getRole(), entry.name) != (pyatspi.ROLE_RADIO_BUTTON, "Коричневый, 1"):
        fail(f"Tab entered the grid at {entry.name!r}")
    press("4", "7", "2", "Up", "Up", "Up", "space", "Tab", "1", "2", "Tab", "space")
    moves = ["Коричневый, 1", "Желтый, 4", "Фиолетовый, 7", "Красный, x100", "Красный",
             "Коричневый", "Черный", "Золотой", "Обозначение", "Показать!"]
    wait_for("each move to be heard", lambda: in_order(moves, focused_names), pump=pump)

    expected = "Результат: 4,7кОм 5%"
    wait_for("the result label's new name", lambda: result.name == expected, pump=pump)
    wait_for("the name change to be announced", lambda: expected in heard, pump=pump)
    chosen = one(pyatspi.ROLE_RADIO_BUTTON, "Желтый, 4",
                 "полоса 1, первая цифра. Желтый: цифра 4")
    if not chosen.getState().contains(pyatspi.STATE_CHECKED):
        fail("the chosen cell is not checked")
    unchosen = one(pyatspi.ROLE_RADIO_BUTTON, "Желтый, 4",
                   "полоса 2, вторая цифра. Желтый: цифра 4")
    if unchosen.getState().contains(pyatspi.STATE_CHECKED):
        fail("a cell not chosen is checked")
    memo = one(pyatspi.ROLE_TEXT, "Результаты")
    text = memo.queryText().getText(0, -1)
    if text != "R12 = 4,7кОм  5%\n":
        fail(f"the list reads {text!r}")

    # A chip's code by keyboard: Ctrl+M opens the SMD dialog with the focus in its field, the
    # answer to what is typed is the field's description, Enter shows the code's reading.
    control = screen.keysym_to_keycode(XK.string_to_keysym("Control_L"))
    xtest.fake_input(screen, X.KeyPress, control)
    press("m")
    xtest.fake_input(screen, X.KeyRelease, control)
    screen.sync()

    def smd_field():
        # The dialog is a window of its own beside the main one.
        for dialog in window.getApplication() or []:
            if dialog is None or dialog.name != "SMD-код":
                continue
            for node in pyatspi.findAllDescendants(dialog, lambda node: True):
                if node.name == "Код на резисторе" and node.getState().contains(
                        pyatspi.STATE_FOCUSED):
                    return node
        return None

    field = wait_for("the SMD dialog's field to take the focus", smd_field, pump=pump)
    if field.getRole() != pyatspi.ROLE_TEXT:
        fail(f"the SMD field has the role {field.getRole()}")
    press("6", "8", "c")
    answer = "49,9кОм — код EIA-96, допуск 1%\n49,401кОм … 50,399кОм  ✓ есть в E96"
    wait_for("the answer as the field's description", lambda: field.description == answer,
             pump=pump)
    press("Return")
    expected = "Результат: 49,9кОм 1%"
    wait_for("the code's reading announced", lambda: expected in heard, pump=pump)


if __name__ == "__main__":
    main()
