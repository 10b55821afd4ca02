"""Drives the running program as a keyboard user would and checks what AT-SPI tells a screen reader.

Run by tools/check_accessibility.sh, which starts the program under Xvfb with its own buses; run it
with Debian's /usr/bin/python3, the interpreter that sees python3-pyatspi.
"""
import argparse
import ctypes
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "青梧卦历"
# The tab stops from the start, each with the accessible name that must have the focus and what
# is typed there ("" for a stop that takes no typing).
ENTRIES = [
    ("姓名", "王小明"),
    ("出生年份", "1990"),
    ("本年运势", ""),
    ("出生月份", "6"),
    ("出生日期", "15"),
    ("出生时刻", "9"),
]
# The gender group is one tab stop; Space chooses the button that has the focus.
GENDER_STOP, GENDER_CHOICE = "男", "男"
THEN_TO = ["本月运势", "本日运势"]
# 王小明 on 2009-06-10 14:05 (lunar fifth month, day 18), 本日运势: code 686, the top line of 比.
EXPECTED = "想依附于人却找不到带头人，又落在最后，处境危险【凶】。"
# The details read, right after the line of the cast hexagram, the moving line's classical statement,
# the changed and nuclear hexagrams, and 体 and 用.
CAST_LINE_END = "卦码686"
EXPECTED_DETAILS = ["上六：比之无首，凶。", "变卦 ䷓ 观，互卦 ䷖ 剥", "体坤（土），用坎（水）：体克用"]
EVENTS = (
    "object:text-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
)
INSERTED = "object:text-changed:insert"


class Failure(Exception):
    pass


def wait_for(what, probe, seconds):
    """Polls `probe` until it returns something true; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except Exception:  # the tree may be half built while the program starts
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {seconds} s waiting for {what}")
        time.sleep(0.1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=15)


def give_keys(chars):
    """Binds each of `chars` to a spare key of the X keyboard, for good.

    The keyboard has no keys for Chinese characters (a user would have an input method). Left to
    itself, xdotool binds a key for each character only while pressing it, and the program, reading
    the keyboard map when it gets round to it, now and then finds the binding already gone and
    drops the character.
    """
    if not chars:
        return
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    int_p = ctypes.POINTER(ctypes.c_int)
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, int_p, int_p]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, int_p]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the X display to give the characters keys")
    try:
        first, last, per_key = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(display, first, last)
        count = last.value - first.value + 1
        table = x11.XGetKeyboardMapping(display, first.value, count, per_key)
        spare = [first.value + i for i in range(count)
                 if not any(table[i * per_key.value + j] for j in range(per_key.value))]
        x11.XFree(table)
        # The lowest spare key stays free: xdotool borrows it for anything else it types.
        if len(spare) <= len(chars):
            raise Failure(f"the X keyboard has {len(spare)} spare keys, too few for {chars}")
        for key, char in zip(spare[-len(chars):], chars):
            keysym = (ctypes.c_ulong * 1)(0x1000000 + ord(char))  # X's keysym for a code point
            x11.XChangeKeyboardMapping(display, key, 1, keysym, 1)
        x11.XSync(display, 0)
    finally:
        x11.XCloseDisplay(display)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and a.name == APP_NAME]
    return apps[0] if len(apps) == 1 else None


def controls(app):
    """The main window's controls by accessible name (the names this check uses are unique)."""
    found = {}
    for obj in pyatspi.utils.findAllDescendants(app, lambda o: o.getRole() != pyatspi.ROLE_FILLER):
        found.setdefault(obj.name, obj)
    return found


def has(obj, state):
    return obj.getState().contains(state)


def focused(app):
    obj = pyatspi.utils.findDescendant(app, lambda o: has(o, pyatspi.STATE_FOCUSED))
    return obj.name if obj is not None else None


def expect_focus(app, name):
    wait_for(f"the focus on {name}", lambda: focused(app) == name, 5)


def result_label(app):
    """The result label: the one section of the window, a text that takes the focus. It is named
    by its text."""
    return pyatspi.utils.findDescendant(
        app, lambda o: o.getRole() == pyatspi.ROLE_SECTION and has(o, pyatspi.STATE_FOCUSABLE))


def text_of(obj):
    try:
        text = obj.queryText()
    except NotImplementedError:
        raise Failure(f"{obj.getRoleName()} '{obj.name}' offers no AT-SPI Text interface")
    return text.getText(0, -1)


def windows_of(pid):
    return set(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                              capture_output=True, text=True, timeout=10).stdout.split())


def geometry(window):
    """x, y, width and height of an X window."""
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, check=True, timeout=10).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def show_tooltip(app, label):
    """Rests the pointer on the result label until its tooltip shows; the problems found with it."""
    pid = app.get_process_id()
    before = windows_of(pid)
    x, y, width, height = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    try:
        tooltip = wait_for("the result's tooltip", lambda: windows_of(pid) - before, 5).pop()
    except Failure as failure:
        return [str(failure)]
    time.sleep(0.5)  # let it finish painting
    screen = [int(v) for v in subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                             text=True, check=True, timeout=10).stdout.split()]
    tx, ty, tw, th = geometry(tooltip)
    print(f"tooltip: {tw}x{th} at ({tx}, {ty}) on a screen of {screen[0]}x{screen[1]}")
    if tx < 0 or ty < 0 or tx + tw > screen[0] or ty + th > screen[1]:
        return [f"the tooltip ({tw}x{th} at {tx}, {ty}) does not fit on the screen"]
    return []


def fill_in(app, named):
    """Gives the program's window the keyboard, types the entries and chooses the gender from the
    keyboard, and moves on to 本日运势."""
    # Xvfb runs no window manager, so the window is given the keyboard the way one would.
    window = wait_for("the program's window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(app.get_process_id())],
        capture_output=True, text=True, timeout=10).stdout.split(), 10)[0]
    xdotool("windowfocus", "--sync", window)
    # The program holds the display open, so the server keeps the bindings (it resets its keyboard
    # only when its last client goes).
    give_keys(sorted({c for _, typed in ENTRIES for c in typed if not c.isascii()}))

    for i, (name, typed) in enumerate(ENTRIES):
        if i:
            xdotool("key", "Tab")
        expect_focus(app, name)
        if typed:
            xdotool("type", "--delay", "80", typed)
            try:
                wait_for(f"'{typed}' in {name}", lambda: text_of(named[name]) == typed, 5)
            except Failure as failure:
                raise Failure(f"{failure}; it holds '{text_of(named[name])}'")
            print(f"typed into {name}: {text_of(named[name])}")
    xdotool("key", "Tab")
    expect_focus(app, GENDER_STOP)
    xdotool("key", "space")
    wait_for(f"{GENDER_CHOICE} chosen", lambda: has(named[GENDER_CHOICE], pyatspi.STATE_CHECKED), 5)
    print(f"chose: {GENDER_CHOICE}")
    for name in THEN_TO:
        xdotool("key", "Tab")
        expect_focus(app, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--press-key", default="Return", help="the key that presses 本日运势")
    parser.add_argument("--screenshot", help="save a picture of the screen after the press here")
    parser.add_argument("--hover", action="store_true",
                        help="after the press, rest the pointer on the result to show its tooltip, "
                             "and check that the tooltip lies wholly on the screen")
    args = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)  # the steps in order with a failure on stderr

    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls",
                     lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    print(f"found: application '{app.name}' (pid {app.get_process_id()}), "
          f"{label.getRoleName()} for the result")

    # Listen before any key goes in, so the program knows of the listener well before the press.
    events = []
    elsewhere = {}  # events heard from other controls, by name: proof that the listener works
    pressed = []

    def on_event(event):
        if event.source == label:
            # A property change is shown with the property's value; a text change with its text.
            properties = {"accessible-name": label.name, "accessible-description": label.description}
            value = properties.get(event.type.minor, event.any_data)
            events.append((bool(pressed), str(event.type), event.detail1, event.detail2, value))
        else:
            elsewhere[event.source.name] = elsewhere.get(event.source.name, 0) + 1

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)

    fill_in(app, named)
    print(f"focus on: {THEN_TO[-1]}; pressing {args.press_key}")

    def press():
        pressed.append(True)
        xdotool("key", args.press_key)
        return False

    def announced():
        """Whether the reading came as inserted text, which is what a screen reader speaks."""
        return any(after and kind == INSERTED and data == EXPECTED
                   for after, kind, _, _, data in events)

    def settled():
        if announced():
            GLib.timeout_add(300, pyatspi.Registry.stop)  # and the events that come with it
            return False
        return True

    GLib.timeout_add(300, press)  # first let the events of the typing drain
    GLib.timeout_add(100, settled)
    GLib.timeout_add_seconds(10, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *EVENTS)

    problems = []
    if args.hover:
        problems += show_tooltip(app, label)
    if args.screenshot:
        subprocess.run(["import", "-window", "root", args.screenshot], check=True, timeout=15)

    after_press = [e for e in events if e[0]]
    for _, kind, detail1, detail2, data in after_press:
        print(f"event from '{label.name}': {kind} ({detail1}, {detail2}) {data!r}")
    try:
        shown = text_of(label)
        print(f"text of '{label.name}' through AT-SPI: {shown}")
        if shown != EXPECTED:
            problems.append(f"expected the reading {EXPECTED}")
    except Failure as failure:
        problems.append(str(failure))
    description = label.description
    print(f"description of '{label.name}' through AT-SPI:\n{description}")
    lines = description.split("\n")
    after = [i + 1 for i, line in enumerate(lines) if line.endswith(CAST_LINE_END)]
    if not after or lines[after[0]:after[0] + len(EXPECTED_DETAILS)] != EXPECTED_DETAILS:
        problems.append(f"expected the description to go on after '…{CAST_LINE_END}' with "
                        f"{EXPECTED_DETAILS}")
    if not announced():
        heard = ", ".join(f"{n} from {name}" for name, n in elsewhere.items()) or "none at all"
        problems.append(f"no {INSERTED} event with the reading came from '{label.name}' after the "
                        f"press (events heard from other controls: {heard})")
    if problems:
        raise Failure("; ".join(problems))
    print("accessibility check passed")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"accessibility check FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
