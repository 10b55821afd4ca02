# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a keyboard user drives it and a screen reader reads it: what the accessibility
and speech checks share.

The keys go in with xdotool; the program is found and read through AT-SPI, on the buses that
tools/checks/x_session.sh starts. Needs Debian's /usr/bin/python3, the interpreter that sees
python3-pyatspi.
"""
import ctypes
import re
import subprocess
import time

import pyatspi

from project_version import declared

# The window title and application name: the name the top-level CMakeLists.txt declares.
APP_NAME = declared()["name"]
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
EXPECTED = "想依附于人却找不到带头人，终无所归宿，必有凶险【凶】。"

# The same in 繁體 (--script traditional), for 陳小明, counted by Taiwan's standard strokes: 陳 11
# (阝 in three strokes) + 3 + 8 = 22 strokes; on 2009-06-10 (lunar fifth month, day 18) 本日運勢
# casts 22 + 5 + 10 = 37 over 8, 巽 (5); 37 + 18 = 55 over 8, 艮 (7), and over 6, line 1: key 571.
ENTRIES_TRADITIONAL = [
    ("姓名", "陳小明"),
    ("出生年份", "1990"),
    ("本年運勢", ""),
    ("出生月份", "6"),
    ("出生日期", "15"),
    ("出生時刻", "9"),
]
THEN_TO_TRADITIONAL = ["本月運勢", "本日運勢"]
KEY_TRADITIONAL = 571
# By the 康熙 count (--strokes kangxi): 陳 16 (阜 in full, 8) + 3 + 8 = 27; 27 + 5 + 10 = 42 over 8,
# 兑 (2); 42 + 18 = 60 over 8, 震 (4), and over 6, line 6: key 246.
KEY_KANGXI = 246
# In 简体 by the 康熙 count, 魏静: 魏 18 (鬼 in ten strokes) + 静 as 靜 16 = 34; 34 + 5 + 10 = 49
# over 8, 乾 (1); 49 + 18 = 67 over 8, 离 (3), and over 6, line 1: key 131.
ENTRIES_KANGXI = [("姓名", "魏静")] + ENTRIES[1:]
KEY_KANGXI_SIMPLIFIED = 131


def simplified_reading(key):
    """A key's reading in 简体, from the committed table (run from the repository root)."""
    with open("judgements/judgements.cpp", encoding="utf-8") as f:
        return dict(re.findall(r'\{(\d{3}), u"(.*?)"', f.read()))[str(key)]


def traditional_reading(key):
    """A key's reading in 繁體, from the committed tables (run from the repository root)."""
    with open("judgements/judgements.cpp", encoding="utf-8") as f:
        keys = [int(k) for k in re.findall(r'\{(\d{3}), u"', f.read())]
    with open("judgements/readings_traditional.h", encoding="utf-8") as f:
        readings = re.findall(r'^    u"(.*)",$', f.read(), re.MULTILINE)
    return readings[keys.index(key)]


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
        # A character bound by an earlier run on the same server keeps its key.
        bound = {table[i] for i in range(count * per_key.value)}
        x11.XFree(table)
        chars = [c for c in chars if 0x1000000 + ord(c) not in bound]
        if not chars:
            return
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


def give_keyboard(app):
    """Gives the program's window the keyboard: Xvfb runs no window manager to do it."""
    window = wait_for("the program's window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(app.get_process_id())],
        capture_output=True, text=True, timeout=10).stdout.split(), 10)[0]
    xdotool("windowfocus", "--sync", window)


def fill_in(app, named, entries=ENTRIES, then_to=THEN_TO):
    """Gives the program's window the keyboard, types the entries and chooses the gender from the
    keyboard, and moves on to 本日运势 (the last of `then_to`)."""
    give_keyboard(app)
    # The program holds the display open, so the server keeps the bindings (it resets its keyboard
    # only when its last client goes).
    give_keys(sorted({c for _, typed in entries for c in typed if not c.isascii()}))

    for i, (name, typed) in enumerate(entries):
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
    for name in then_to:
        xdotool("key", "Tab")
        expect_focus(app, name)
