# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running program as a keyboard user would and checks what AT-SPI tells a screen reader.

Run by tools/checks/check_accessibility.sh, which starts the program under Xvfb with its own
buses; run it with Debian's /usr/bin/python3, the interpreter that sees python3-pyatspi. Without an
option of its own it checks the reading of 2009; --today-out, --choose-this-year and
--starts-as-2009 are the steps of the edition chosen in the window, each with the program started
afresh.
"""
import argparse
import datetime
import json
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_driver import (APP_NAME, ENTRIES, ENTRIES_KANGXI, ENTRIES_TRADITIONAL, EXPECTED, KEY_KANGXI,
                          KEY_KANGXI_SIMPLIFIED, KEY_TRADITIONAL, THEN_TO, THEN_TO_TRADITIONAL, Failure, controls, expect_focus, fill_in,
                          find_app, focused, give_keyboard, has, result_label, simplified_reading,
                          text_of, traditional_reading, wait_for, xdotool)

# The details read, right after the line of the cast hexagram, the moving line's classical statement,
# the changed and nuclear hexagrams, and 体 and 用.
CAST_LINE_END = "卦码686"
EXPECTED_DETAILS = ["上六：比之无首，凶。", "变卦观，互卦剥", "体坤（土），用坎（水）：体克用"]
EVENTS = (
    "object:text-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
)
INSERTED = "object:text-changed:insert"
CARET_MOVED = "object:text-caret-moved"
SELECTION_CHANGED = "object:text-selection-changed"
SELECTION_EVENTS = (CARET_MOVED, SELECTION_CHANGED)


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


def reading_of_2009(args):
    """Types the entries, presses 本日运势 at the moment in 2009 and reads the reading and its
    details, and hears of it as a screen reader does."""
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
    print("the reading of 2009 passed")
    keyboard_selection(app, label)


def keyboard_selection(app, label):
    """Tabs on to the result and selects in it with the keyboard: the caret and the selection
    reach AT-SPI, with the events that a screen reader speaks them from; Shift+End selects to
    the end of the line as AT-SPI gives it, into PRIMARY too; End and Shift+Home select that line."""
    heard = []

    def on_event(event):
        if event.source == label:
            heard.append((str(event.type), event.detail1))

    pyatspi.Registry.registerEventListener(on_event, *SELECTION_EVENTS)
    for _ in range(3):  # 本时运势, 使用说明, the result
        xdotool("key", "Tab")
    wait_for("the focus on the result", lambda: has(label, pyatspi.STATE_FOCUSED), 5)
    text = label.queryText()
    for _ in range(2):
        xdotool("key", "shift+Right")
    wait_for("the caret after two Shift+Right", lambda: text.caretOffset == 2, 5)
    pump(0.5)  # the events that come with it
    problems = []
    selections = [text.getSelection(i) for i in range(text.getNSelections())]
    print(f"after two Shift+Right: caret {text.caretOffset}, selections {selections}, events "
          f"{heard}")
    if selections != [(0, 2)]:
        problems.append(f"expected the selection (0, 2), '{EXPECTED[:2]}'")
    if (CARET_MOVED, 2) not in heard:
        problems.append(f"no {CARET_MOVED} event to offset 2")
    if not any(kind == SELECTION_CHANGED for kind, _ in heard):
        problems.append(f"no {SELECTION_CHANGED} event")
    xdotool("key", "shift+End")
    first_line, _, line_end = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    wait_for("the caret at the end of the first line", lambda: text.caretOffset == line_end, 5)
    start, end = text.getSelection(0)
    print(f"after Shift+End: '{text.getText(start, end)}' selected; the first line is "
          f"'{first_line}'")
    if (start, end) != (0, line_end) or text.getText(start, end) != first_line:
        problems.append("Shift+End did not select the first line as AT-SPI gives it")
    # What is selected is X11's PRIMARY selection too, for the middle button to paste.
    primary = subprocess.run(["xclip", "-o", "-selection", "primary"], capture_output=True,
                             text=True, timeout=5).stdout
    print(f"PRIMARY holds '{primary}'")
    if primary != first_line:
        problems.append(f"PRIMARY holds '{primary}', not the selected line")
    # End on the first line leaves the caret there, though the second line begins at its offset:
    # Shift+Home then selects exactly the first line, and the line at the caret is the first.
    xdotool("key", "Home")
    wait_for("the caret at the start after Home", lambda: text.caretOffset == 0, 5)
    xdotool("key", "End")
    wait_for("the caret at the end of the first line", lambda: text.caretOffset == line_end, 5)
    at_caret = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    xdotool("key", "shift+Home")
    wait_for("a selection after End and Shift+Home", lambda: text.getNSelections() == 1, 5)
    start, end = text.getSelection(0)
    print(f"after End and Shift+Home: ({start}, {end}) '{text.getText(start, end)}' selected; the "
          f"line at the caret after End read '{at_caret}'")
    if (start, end) != (0, line_end):
        problems.append(f"End then Shift+Home selected ({start}, {end}), not the first line")
    if at_caret != first_line:
        problems.append(f"after End, the line at the caret read '{at_caret}', not the first line")
    pyatspi.Registry.deregisterEventListener(on_event, *SELECTION_EVENTS)
    if problems:
        raise Failure("; ".join(problems))
    print("the keyboard selection passed")


# --- The edition chosen in the window ------------------------------------------------------------

FIRST_YEAR, LAST_YEAR, DEFAULT_YEAR = 1901, 2099, 2009
MENU_ITEMS = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)


def this_years_edition():
    """The year of the edition --edition current starts: this year's, the nearest outside
    1901–2099."""
    return min(max(datetime.date.today().year, FIRST_YEAR), LAST_YEAR)


def window_description(app):
    """The main window's description, which names the edition its banner shows."""
    windows = [w for w in app if w is not None and w.name == APP_NAME]
    return windows[0].description if len(windows) == 1 else None


def expect_edition(app, year):
    want = f"{APP_NAME} {year}版"
    try:
        wait_for(f"the window described as '{want}'", lambda: window_description(app) == want, 5)
    except Failure as failure:
        raise Failure(f"{failure}; it is described as '{window_description(app)}'")
    print(f"the window is described as '{want}'")


def press_and_read(label):
    """Presses the focused button with Return; the answer in the result and its details."""
    xdotool("key", "Return")
    text = wait_for("an answer in the result", lambda: text_of(label), 10)
    return text, label.description


def pump(seconds):
    """Lets AT-SPI's events come in for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.02)


def describe_items(menu):
    """The items of a menu as a screen reader finds them: each name with its checked and disabled
    states."""
    shown = []
    for item in menu:
        if item is None or item.getRole() not in MENU_ITEMS:
            continue
        marks = [m for m, state in (("checked", pyatspi.STATE_CHECKED),) if has(item, state)]
        if not has(item, pyatspi.STATE_ENABLED):
            marks.append("disabled")
        shown.append(item.name + (f" ({', '.join(marks)})" if marks else ""))
    return shown


def shoot(name):
    """A picture of the screen into $QINGWU_A11Y_SHOTS, when it is set."""
    folder = os.environ.get("QINGWU_A11Y_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name)
        subprocess.run(["import", "-window", "root", path], check=True, timeout=15)
        print(f"screenshot: {path}")


def today_out(path):
    """With the program started with --edition current: today's reading of the entries."""
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls",
                     lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    year = this_years_edition()
    expect_edition(app, year)
    fill_in(app, named)
    text, description = press_and_read(label)
    print(f"--edition current, 本日运势 on {datetime.date.today()}: {text}")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"date": datetime.date.today().isoformat(), "year": year, "text": text,
                   "description": description}, f, ensure_ascii=False)


def choose_this_year(path):
    """With the program started with no option: this year's edition chosen by keyboard from the
    result's context menu, while the result is empty, gives today's reading as --edition current
    does."""
    with open(path, encoding="utf-8") as f:
        current = json.load(f)
    year = current["year"]
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls",
                     lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    expect_edition(app, DEFAULT_YEAR)

    # Qt leaves its popup menus out of the application's windows on the bus, so the menu is
    # followed as Orca follows it: by the focus moving to its items.
    focus_to = []

    def on_focus(event):
        if event.detail1:
            focus_to.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    give_keyboard(app)
    expect_focus(app, ENTRIES[0][0])
    xdotool("key", "shift+Tab")  # back from the first box to the last stop: the result
    wait_for("the focus on the result", lambda: has(label, pyatspi.STATE_FOCUSED), 5)
    if text_of(label):
        raise Failure(f"the result is not empty at start: '{text_of(label)}'")
    pid = app.get_process_id()
    before = windows_of(pid)
    xdotool("key", "shift+F10")
    wait_for("the result's menu to open on Shift+F10", lambda: windows_of(pid) - before, 5)
    want = f"{year}版"
    # The menu opens with no item chosen; Down goes to the first that can be.
    item = None
    for _ in range(8):
        heard = len(focus_to)
        xdotool("key", "Down")
        deadline = time.monotonic() + 5
        while len(focus_to) == heard or focus_to[-1].getRole() not in MENU_ITEMS:
            if time.monotonic() > deadline:
                raise Failure("Down in the result's menu moved the focus to no item")
            pump(0.1)
        item = focus_to[-1]
        if item.name == want:
            break
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    items = describe_items(item.parent)
    print("the empty result's menu, opened by Shift+F10: " + ", ".join(items))
    if item.name != want:
        raise Failure(f"Down never reached '{want}' in the menu")
    if "复制 (disabled)" not in items or f"{DEFAULT_YEAR}版 (checked)" not in items:
        raise Failure("expected 复制 disabled in the empty result's menu and the 2009 edition "
                      "checked")
    print(f"Down to: {want}")
    shoot("menu-on-the-empty-result.png")
    xdotool("key", "Return")
    expect_edition(app, year)
    announcer = pyatspi.utils.findDescendant(
        app, lambda o: o.getRole() == pyatspi.ROLE_NOTIFICATION)
    heard = announcer.name if announcer is not None else None
    print(f"announced: {heard}")
    if not heard or not heard.startswith(f"已改用{want}"):
        raise Failure(f"the announcement does not name {want}: {heard!r}")
    if text_of(label):
        raise Failure(f"the result still holds '{text_of(label)}' after the change")

    xdotool("key", "Tab")  # on from the result to the first box
    fill_in(app, named)
    text, description = press_and_read(label)
    print(f"{want} chosen in the window, 本日运势 on {datetime.date.today()}: {text}")
    shoot("todays-reading-after-the-choice.png")
    if datetime.date.today().isoformat() != current["date"]:
        raise Failure(f"the day changed from {current['date']} during the check; run it again")
    if (text, description) != (current["text"], current["description"]):
        raise Failure(f"expected what --edition current gave, {current['text']!r} with details "
                      f"{current['description']!r}; got {text!r} with {description!r}")
    print("the same reading and details as with --edition current")


SOLAR_LONGITUDE = 87.6  # Urumqi, two hours of the sun behind Beijing time


def sun_time(longitude, when):
    """The local apparent solar time at `longitude` at the UTC moment `when`, from python3-ephem:
    the sun's hour angle + 12 h, as a datetime of the place's solar day."""
    import ephem
    observer = ephem.Observer()
    observer.lon, observer.lat = str(longitude), "0"
    observer.date = ephem.Date(when)
    sun = ephem.Sun(observer)
    hours = ((observer.sidereal_time() - sun.ra) / (2 * 3.141592653589793) * 24 + 12) % 24
    # The place's solar day is the one of UTC + longitude/15 h, within the equation of time.
    mean = when + datetime.timedelta(hours=longitude / 15)
    day = datetime.datetime.combine(mean.date(), datetime.time()) + datetime.timedelta(hours=hours)
    for shift in (-1, 1):  # the sun's day may lie across midnight from the mean one
        other = day + datetime.timedelta(days=shift)
        if abs(other - mean) < abs(day - mean):
            day = other
    return day


def press_for_the_hour():
    """Fills in the entries, Tabs on to 本时运势 and presses it: when (UTC), the answer and its
    details."""
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls",
                     lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    fill_in(app, named)
    xdotool("key", "Tab")
    expect_focus(app, "本时运势")
    pressed = datetime.datetime.utcnow()
    text, description = press_and_read(label)
    return pressed, text, description


def solar_out(path):
    """Started with --edition current --longitude 87.6 in a zone that is not China's: 本时运势
    gives the reading of the true solar double-hour, and its details name 真太阳时 as the sun has
    it there; the reading and the solar moment go to `path`."""
    pressed, text, description = press_for_the_hour()
    print(f"本时运势 at {SOLAR_LONGITUDE}° east, pressed at {pressed:%Y-%m-%d %H:%M:%S} UTC: {text}")
    found = re.search(r"真太阳时 (\d\d):(\d\d)（东经87\.6°；北京时间(\d\d):(\d\d)，", description or "")
    if not found:
        raise Failure(f"the details do not name 真太阳时 at 东经87.6°: {description!r}")
    print(f"the details say: {found.group(0)}")
    expected = sun_time(SOLAR_LONGITUDE, pressed)
    said = expected.replace(hour=int(found.group(1)), minute=int(found.group(2)), second=30)
    if abs(said - expected) > datetime.timedelta(minutes=2):
        said -= datetime.timedelta(days=1) if said > expected else datetime.timedelta(days=-1)
    if abs(said - expected) > datetime.timedelta(minutes=2):
        raise Failure(f"真太阳时 {found.group(1)}:{found.group(2)}, where python3-ephem has the sun "
                      f"at {expected:%H:%M:%S}")
    beijing = pressed + datetime.timedelta(hours=8)
    if abs((beijing.hour * 60 + beijing.minute) - (int(found.group(3)) * 60 + int(found.group(4)))) > 1:
        raise Failure(f"北京时间 {found.group(3)}:{found.group(4)}, where it was {beijing:%H:%M}")
    print(f"python3-ephem has the sun at {expected:%H:%M:%S} there: the same minute, near enough")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"solar": f"{said:%Y-%m-%d %H:%M:%S}", "text": text}, f, ensure_ascii=False)


def hour_reading(path):
    """Started on a clock set to the solar moment `path` holds, read as Beijing time: 本时运势
    gives the same reading."""
    with open(path, encoding="utf-8") as f:
        solar = json.load(f)
    _, text, _ = press_for_the_hour()
    print(f"本时运势 with the clock at {solar['solar']} as Beijing time: {text}")
    if text != solar["text"]:
        raise Failure(f"expected the reading by the sun, {solar['text']!r}")
    print("the same reading as by the sun at 87.6° east")


def menu_by_keyboard(app, key, what):
    """Opens a context menu with `key` and goes Down to its first item, following the focus as
    Orca does (Qt leaves its popup menus out of the application's windows on the bus); the items'
    names and states."""
    focus_to = []

    def on_focus(event):
        if event.detail1:
            focus_to.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pid = app.get_process_id()
    before = windows_of(pid)
    xdotool("key", key)
    wait_for(f"{what} to open on {key}", lambda: windows_of(pid) - before, 5)
    xdotool("key", "Down")
    deadline = time.monotonic() + 5
    while not focus_to or focus_to[-1].getRole() not in MENU_ITEMS:
        if time.monotonic() > deadline:
            raise Failure(f"Down in {what} moved the focus to no item")
        pump(0.1)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return describe_items(focus_to[-1].parent)


def traditional_reading_of(key, told, shot):
    """陳小明 typed in the 繁體 window and 本日運勢 pressed: the reading of `key`, with details that
    tell each of `told`."""
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls in 繁體",
                     lambda: (found := controls(app)) and THEN_TO_TRADITIONAL[-1] in found and found,
                     10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    fill_in(app, named, ENTRIES_TRADITIONAL, THEN_TO_TRADITIONAL)
    text, description = press_and_read(label)
    print(f"繁體, 陳小明, {THEN_TO_TRADITIONAL[-1]} on 2009-06-10 14:05: {text}")
    print(f"its details: {description}")
    shoot(shot)
    want = traditional_reading(key)
    if text != want:
        raise Failure(f"expected the reading of key {key} in 繁體, {want!r}")
    for word in told:
        if word not in description:
            raise Failure(f"the details do not tell {word}")
    print(f"the reading of key {key} in 繁體, as the committed table has it; the details tell "
          + ", ".join(told))
    return app


def kangxi():
    """Started with --script traditional --strokes kangxi: 陳小明 counts 27 strokes."""
    traditional_reading_of(KEY_KANGXI, ("陳16", "共27畫", "筆畫按康熙字典"), "reading-kangxi.png")


def kangxi_simplified():
    """Started with --strokes kangxi in 简体: 魏静 counts 34 strokes, 静 as 靜, and the details say so."""
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls",
                     lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    fill_in(app, named, ENTRIES_KANGXI, THEN_TO)
    text, description = press_and_read(label)
    print(f"简体 by the 康熙 count, 魏静, {THEN_TO[-1]} on 2009-06-10 14:05: {text}")
    print(f"its details: {description}")
    shoot("reading-kangxi-simplified.png")
    want = simplified_reading(KEY_KANGXI_SIMPLIFIED)
    if text != want:
        raise Failure(f"expected the reading of key {KEY_KANGXI_SIMPLIFIED}, {want!r}")
    told = ("魏18 静(靜)16，共34画", "笔画按康熙字典")
    for word in told:
        if word not in description:
            raise Failure(f"the details do not tell {word}")
    print(f"the reading of key {KEY_KANGXI_SIMPLIFIED}; the details tell " + ", ".join(told))


def traditional():
    """Started with --script traditional: 陳小明, counted by Taiwan's standard strokes, gets the
    reading of 22 strokes in 繁體, and the name box's own menu has Qt's 繁體 words."""
    app = traditional_reading_of(KEY_TRADITIONAL, ("陳11", "共22畫", "筆畫按臺灣標準字體"),
                                 "reading-traditional.png")

    # On round to the name box, whose text Tab selects, so that its menu has items to go to.
    name = ENTRIES_TRADITIONAL[0][0]
    for _ in range(8):
        if focused(app) == name:
            break
        xdotool("key", "Tab")
        time.sleep(0.2)
    expect_focus(app, name)
    items = menu_by_keyboard(app, "shift+F10", "the name box's menu")
    print("the name box's menu, opened by Shift+F10: " + ", ".join(items))
    for word in ("復原", "剪下", "複製", "貼上", "刪除", "全部選擇"):
        if not any(item.startswith(word) for item in items):
            raise Failure(f"no item {word} in the name box's menu")
    shoot("name-box-menu-traditional.png")
    xdotool("key", "Escape")
    expect_focus(app, name)
    print("the name box's menu in Qt's 繁體 words; Escape closed it")


# --- The true solar time dialog by keyboard --------------------------------------------------------

SOLAR_DIALOG = "真太阳时"
SOLAR_CHOICE = "真太阳时…"
CLOCK_CHOICE, SUN_CHOICE = "按电脑时钟的北京时间", "按当地真太阳时"


def announcement(app):
    """What the program last announced: the name of its notification, or None."""
    announcer = pyatspi.utils.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_NOTIFICATION)
    return announcer.name if announcer is not None else None


def open_solar_dialog(app, label):
    """On the result (from the first box, where the window starts, Shift+Tab goes back to it),
    Shift+F10 for its menu, and down to 真太阳时…, with Return: the dialog, found on the bus, once
    it has the focus in its filter."""
    give_keyboard(app)
    wait_for("the focus on the first box or the result",
             lambda: has(label, pyatspi.STATE_FOCUSED) or focused(app) == ENTRIES[0][0], 5)
    if not has(label, pyatspi.STATE_FOCUSED):
        xdotool("key", "shift+Tab")
    wait_for("the focus on the result", lambda: has(label, pyatspi.STATE_FOCUSED), 5)
    focus_to = []

    def on_focus(event):
        if event.detail1:
            focus_to.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pid = app.get_process_id()
    before = windows_of(pid)
    xdotool("key", "shift+F10")
    wait_for("the result's menu to open on Shift+F10", lambda: windows_of(pid) - before, 5)
    item = None
    for _ in range(20):
        heard = len(focus_to)
        xdotool("key", "Down")
        deadline = time.monotonic() + 5
        while len(focus_to) == heard or focus_to[-1].getRole() not in MENU_ITEMS:
            if time.monotonic() > deadline:
                raise Failure("Down in the result's menu moved the focus to no item")
            pump(0.1)
        item = focus_to[-1]
        if item.name == SOLAR_CHOICE:
            break
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    if item is None or item.name != SOLAR_CHOICE:
        raise Failure(f"Down never reached '{SOLAR_CHOICE}' in the result's menu")
    xdotool("key", "Return")
    dialog = wait_for(f"the dialog '{SOLAR_DIALOG}'", lambda: pyatspi.utils.findDescendant(
        app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG and o.name == SOLAR_DIALOG), 5)
    wait_for("the focus in the dialog's filter", lambda: focused(app) == "查找城市", 5)
    print(f"'{SOLAR_CHOICE}' from the result's menu by Shift+F10 and Down: the dialog "
          f"'{dialog.name}', the focus in its filter")
    return dialog


def dialog_state(dialog):
    """What the dialog holds: which choice is checked, the longitude box's text and the row of the
    list that is selected."""
    found = {}
    for obj in pyatspi.utils.findAllDescendants(dialog, lambda o: True):
        found.setdefault((obj.getRole(), obj.name), obj)
    radios = {name: has(obj, pyatspi.STATE_CHECKED) for (role, name), obj in found.items()
              if role == pyatspi.ROLE_RADIO_BUTTON}
    texts = {name: text_of(obj) for (role, name), obj in found.items()
             if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and name != "查找城市"}
    lists = [obj for (role, name), obj in found.items() if name == "城市" and
             role in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE)]
    if not lists:
        raise Failure("no list '城市' in the dialog")
    selected = [row.name for row in lists[0] if row is not None and has(row, pyatspi.STATE_SELECTED)]
    return {"checked": [name for name, on in radios.items() if on], "longitude": texts,
            "selected": selected}


def solar_dialog(expected):
    """Opens the true solar time dialog from the result's menu, Tabs through every control to 确定
    and presses it: the dialog holds what it was opened with all the way, and the program
    announces no change. `expected` is CLOCK_CHOICE or a longitude as the box shows it. Then, on
    the clock only, opens it again, types xian: 西安 is selected, and 确定 chooses it."""
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    wait_for("the main window's controls",
             lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    label = wait_for("the result label", lambda: result_label(app), 10)
    dialog = open_solar_dialog(app, label)
    opened = dialog_state(dialog)
    print(f"the dialog opened with: {opened}")
    wanted_checked = [CLOCK_CHOICE] if expected == CLOCK_CHOICE else [SUN_CHOICE]
    if opened["checked"] != wanted_checked or (expected != CLOCK_CHOICE and expected not in
                                               opened["longitude"].values()):
        raise Failure(f"the dialog did not open on {expected}: {opened}")
    said_before = announcement(app)
    # The focus followed by its events, as Orca follows it: a list that gets the focus passes it to
    # its current row, which keeps its focused state after the list has lost it.
    focus_to = []

    def on_focus(event):
        if event.detail1:
            focus_to.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    stops = []
    for _ in range(12):
        heard = len(focus_to)
        xdotool("key", "Tab")
        deadline = time.monotonic() + 5
        while len(focus_to) == heard:
            if time.monotonic() > deadline:
                raise Failure(f"Tab after {stops} moved the focus nowhere")
            pump(0.1)
        pump(0.2)  # the list's row after the list
        stop = focus_to[-1]
        stops.append(stop.name)
        state = dialog_state(dialog)
        if state != opened:
            raise Failure(f"Tab to '{stop.name}' changed the dialog from {opened} to {state}")
        if stop.name == "确定":
            break
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    print(f"Tab through: {' → '.join(stops)}; the dialog held its choice at every stop")
    in_list = [name for name in stops if name == "城市" or "（东经" in name or "（西经" in name]
    if stops[-1] != "确定" or not in_list:
        raise Failure(f"Tab did not pass the list and reach 确定: {stops}")
    xdotool("key", "space")
    wait_for("the dialog to close", lambda: pyatspi.utils.findDescendant(
        app, lambda o: o.getRole() == pyatspi.ROLE_DIALOG and o.name == SOLAR_DIALOG) is None, 5)
    pump(0.5)
    said = announcement(app)
    print(f"确定 pressed; the program's last announcement: {said!r}")
    if said != said_before:
        raise Failure(f"确定 after Tab changed the choice: the program announced {said!r}")
    print(f"the choice stayed {expected}")
    if expected != CLOCK_CHOICE:
        return

    dialog = open_solar_dialog(app, label)
    xdotool("type", "--delay", "80", "xian")
    chosen = wait_for("a selected row after typing xian",
                      lambda: dialog_state(dialog)["selected"], 5)
    print(f"typed xian: selected {chosen}, checked {dialog_state(dialog)['checked']}")
    if not chosen[0].startswith("西安（"):
        raise Failure(f"typing xian selected {chosen}, not 西安")
    xdotool("key", "Return")
    said = wait_for("the choice announced", lambda: (a := announcement(app)) and
                    a.startswith("已改用真太阳时：西安") and a, 5)
    print(f"Return: announced {said!r}")


def starts_as_2009():
    """Started again with no option: the 2009 edition, whatever was chosen before."""
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    expect_edition(app, DEFAULT_YEAR)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--press-key", default="Return", help="the key that presses 本日运势")
    parser.add_argument("--screenshot", help="save a picture of the screen after the press here")
    parser.add_argument("--hover", action="store_true",
                        help="after the press, rest the pointer on the result to show its tooltip, "
                             "and check that the tooltip lies wholly on the screen")
    steps = parser.add_mutually_exclusive_group()
    steps.add_argument("--today-out", metavar="FILE",
                       help="with --edition current: write today's reading and details to FILE")
    steps.add_argument("--choose-this-year", metavar="FILE",
                       help="with no option: choose this year's edition from the result's menu "
                            "and require today's reading as FILE holds it")
    steps.add_argument("--traditional", action="store_true",
                       help="with --script traditional: Qt's words and 張小明's reading in 繁體")
    steps.add_argument("--kangxi", action="store_true",
                       help="with --script traditional --strokes kangxi: 陳小明's reading of 27 strokes")
    steps.add_argument("--kangxi-simplified", action="store_true",
                       help="with --strokes kangxi: 魏静's reading of 34 strokes, 静 as 靜")
    steps.add_argument("--starts-as-2009", action="store_true",
                       help="with no option: require the 2009 edition")
    steps.add_argument("--solar-out", metavar="FILE",
                       help="with --edition current --longitude 87.6: 本时运势 by the sun; its "
                            "reading and solar moment to FILE")
    steps.add_argument("--hour-reading", metavar="FILE",
                       help="on a clock set to FILE's solar moment: require FILE's reading")
    steps.add_argument("--solar-dialog", metavar="CHOICE",
                       help="the true solar time dialog by keyboard: Tab to 确定 keeps CHOICE (the "
                            "clock's words, or the longitude as its box shows it); on the clock, "
                            "typing xian selects 西安")
    args = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)  # the steps in order with a failure on stderr
    if args.today_out:
        today_out(args.today_out)
    elif args.choose_this_year:
        choose_this_year(args.choose_this_year)
    elif args.traditional:
        traditional()
    elif args.kangxi:
        kangxi()
    elif args.kangxi_simplified:
        kangxi_simplified()
    elif args.starts_as_2009:
        starts_as_2009()
    elif args.solar_out:
        solar_out(args.solar_out)
    elif args.hour_reading:
        hour_reading(args.hour_reading)
    elif args.solar_dialog:
        solar_dialog(args.solar_dialog)
    else:
        reading_of_2009(args)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"accessibility check FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
