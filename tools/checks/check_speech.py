# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens to the running program through Orca, as a blind keyboard user hears it.

Run by tools/checks/check_speech.sh, which starts Orca, speech-dispatcher and the program under
Xvfb with their own buses; run it with Debian's /usr/bin/python3, which sees python3-pyatspi.
The keys go in with xdotool; what Orca says is read from its debug file, where every utterance
stands as "SPEECH OUTPUT: '...'", and the reading must also reach speech-dispatcher. Last, the
edition is changed from the result's menu, and Orca must say which edition is now in use.
"""
import argparse
import re
import sys
import time

import pyatspi

from atspi_driver import (APP_NAME, ENTRIES_TRADITIONAL, EXPECTED, KEY_TRADITIONAL, THEN_TO,
                          THEN_TO_TRADITIONAL, Failure, controls, expect_focus, fill_in, find_app,
                          give_keyboard, result_label, traditional_reading, wait_for, xdotool)

# The stroke sum of 王小明 (4 + 3 + 8), as the description of the result tells it.
STROKES = "15画"
INSTRUCTIONS = f"《{APP_NAME}》使用说明"
# What Orca adds after newly selected text, in the program's language.
SELECTED = "已选中"
NOTE_ONE = "1、本程序预测本年、本月、本日、本时运势"
# Flat review, in Orca's desktop keys with the keypad's Num Lock off: Orca+KP_Home goes to the
# top of the window, KP_Page_Up to the next line, KP_Up says the current one. Insert is the Orca
# key.
REVIEW_TOP = ["keydown", "Insert", "key", "KP_Home", "keyup", "Insert"]
REVIEW_NEXT_LINE = ["key", "KP_Page_Up"]
REVIEW_CURRENT_LINE = ["key", "KP_Up"]
# The edition chosen in the window: the dialog of another year, the year typed there, and what
# the details of the coverage message say of the way back.
OTHER_YEAR_ITEM = "其他年份"
EDITION_DIALOG = "其他年份的版本"
SOLAR_ITEM = "真太阳时"
SOLAR_DIALOG = "真太阳时"
OTHER_YEAR = "2026"
WAY_BACK = "右键单击横幅或本结果"
# A debug record begins with its time at the start of a line; an utterance may run over lines.
RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)
# The text stands in quotes, and after it may come the voice and the voice's settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:[\[{].*)?$", re.DOTALL)


class Orca:
    """What Orca has said so far, from its debug file (which reaches the file through a terminal,
    a line at a time, so that it is whole at every moment)."""

    def __init__(self, debug_file):
        self.debug_file = debug_file

    def utterances(self):
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as f:
                log = f.read().replace("\r", "")
        except FileNotFoundError:
            return []
        said = []
        for record in RECORD.split(log):
            match = UTTERANCE.match(record.strip())
            if match:  # continued lines are indented in the file
                said.append(re.sub(r"\n {18}", "\n", match.group(1)))
        return said

    def wait_to_say(self, what, mark, needle, seconds):
        """Waits until an utterance since `mark` holds `needle`; fails with all that was said."""
        try:
            wait_for(what, lambda: any(needle in u for u in self.utterances()[mark:]), seconds)
        except Failure:
            heard = " | ".join(self.utterances()[mark:]) or "nothing"
            raise Failure(f"Orca did not say {what}; it said: {heard}")

    def show(self, title, mark):
        print(f"Orca, {title}:")
        for u in self.utterances()[mark:]:
            print(f"  «{u}»")


def words(text):
    """The text without punctuation and spaces: speech-dispatcher passes full-width punctuation on
    as ASCII."""
    return re.sub(r"\W", "", text)


def speaks_traditional(orca, spoken_file):
    """In 繁體: 本日運勢 for 張小明, and Orca speaks the reading of 22 strokes in 繁體."""
    want = traditional_reading(KEY_TRADITIONAL)
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls in 繁體",
                     lambda: (found := controls(app)) and THEN_TO_TRADITIONAL[-1] in found and found,
                     10)
    fill_in(app, named, ENTRIES_TRADITIONAL, THEN_TO_TRADITIONAL)
    time.sleep(1)  # Orca has spoken of the focus on the button
    mark = len(orca.utterances())
    xdotool("key", "Return")
    orca.wait_to_say("the reading in 繁體", mark, want, 10)
    time.sleep(1)
    orca.show(f"after Return on {THEN_TO_TRADITIONAL[-1]}", mark)
    with open(spoken_file, encoding="utf-8", errors="replace") as spoken:
        if not any(words(want) in words(line) for line in spoken):
            raise Failure("speech-dispatcher's output module was never given the reading in 繁體")
    print("speech check passed in 繁體")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--orca-debug", required=True, help="Orca's debug file")
    parser.add_argument("--spoken", required=True, help="the file speech-dispatcher speaks into")
    parser.add_argument("--orca-silent-status", type=int, default=75,
                        help="the exit status when Orca says nothing after its start")
    parser.add_argument("--traditional", action="store_true",
                        help="with the program in 繁體: only 張小明's reading, spoken in 繁體")
    args = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)
    orca = Orca(args.orca_debug)

    try:
        wait_for("Orca's first words", orca.utterances, 30)
    except Failure:
        print("check_speech: Orca said nothing within 30 s of its start", file=sys.stderr)
        sys.exit(args.orca_silent_status)
    orca.show("at its start", 0)
    if args.traditional:
        speaks_traditional(orca, args.spoken)
        return

    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI bus", find_app, 20)
    named = wait_for("the main window's controls",
                     lambda: (found := controls(app)) and THEN_TO[-1] in found and found, 10)
    fill_in(app, named)
    time.sleep(1)  # Orca has spoken of the focus on the button

    mark = len(orca.utterances())
    xdotool("key", "Return")
    orca.wait_to_say("the reading", mark, EXPECTED, 10)
    time.sleep(1)
    orca.show("after Return on 本日运势", mark)
    mark = len(orca.utterances())
    xdotool("key", "Return")
    orca.wait_to_say("the same reading again", mark, EXPECTED, 10)
    time.sleep(1)
    orca.show("after Return on 本日运势 once more", mark)
    with open(args.spoken, encoding="utf-8", errors="replace") as spoken:
        if not any(words(EXPECTED) in words(line) for line in spoken):
            raise Failure("speech-dispatcher's output module was never given the reading")

    # 本时运势, 使用说明, then the result.
    mark = len(orca.utterances())
    for _ in range(3):
        xdotool("key", "Tab")
    label = wait_for("the result label", lambda: result_label(app), 5)
    wait_for("the focus on the result", lambda: label.getState().contains(pyatspi.STATE_FOCUSED), 5)
    orca.wait_to_say(f"how the reading was cast ({STROKES})", mark, STROKES, 10)
    time.sleep(1)
    orca.show("three Tabs on, on the result", mark)

    # Review from the result: the line it stands on is the reading's first, not a picture's name.
    mark = len(orca.utterances())
    xdotool(*REVIEW_CURRENT_LINE)
    orca.wait_to_say("the reading's first line in review", mark, EXPECTED[:5], 10)
    time.sleep(1)
    orca.show("reviewing the current line from the result (KP_Up)", mark)

    # A selection by keyboard: each Shift+Right selects the next character, and Orca says it.
    for i in range(2):
        mark = len(orca.utterances())
        xdotool("key", "shift+Right")
        orca.wait_to_say(f"'{EXPECTED[i]}' selected", mark, EXPECTED[i], 10)
        orca.wait_to_say(f"that '{EXPECTED[i]}' is selected", mark, SELECTED, 10)
        time.sleep(1)
        orca.show(f"Shift+Right on the result ({i + 1})", mark)
    # Right without Shift ends the selection at its end, as in a text box; Right again moves the
    # caret onto the fourth character.
    xdotool("key", "Right")
    time.sleep(1)
    mark = len(orca.utterances())
    xdotool("key", "Right")
    orca.wait_to_say(f"the character at the caret ('{EXPECTED[3]}')", mark, EXPECTED[3], 10)
    time.sleep(1)
    orca.show("Right on the result", mark)

    xdotool("key", "shift+Tab")
    expect_focus(app, "使用说明")
    time.sleep(1)
    mark = len(orca.utterances())
    xdotool("key", "Return")
    window = wait_for("the instructions window", lambda: pyatspi.utils.findDescendant(
        pyatspi.Registry.getDesktop(0), lambda o: o.name == INSTRUCTIONS
        and o.getRole() == pyatspi.ROLE_FRAME), 10)
    wait_for("the instructions window active",
             lambda: window.getState().contains(pyatspi.STATE_ACTIVE), 5)
    orca.wait_to_say("the instructions window's title", mark, INSTRUCTIONS, 10)
    time.sleep(1)
    orca.show("after Return on 使用说明", mark)

    mark = len(orca.utterances())
    xdotool(*REVIEW_TOP)
    time.sleep(1)
    xdotool(*REVIEW_NEXT_LINE)
    orca.wait_to_say("note 1 in review", mark, NOTE_ONE, 10)
    time.sleep(1)
    orca.show("reviewing the instructions: Orca+KP_Home (top), then KP_Page_Up (next line)", mark)

    xdotool("key", "Escape")
    wait_for("the instructions window closed by Escape", lambda: not pyatspi.utils.findDescendant(
        pyatspi.Registry.getDesktop(0), lambda o: o.name == INSTRUCTIONS
        and o.getRole() == pyatspi.ROLE_FRAME), 10)

    # Another edition, from the result's menu: its last item opens the dialog of another year.
    give_keyboard(app)
    expect_focus(app, "使用说明")
    xdotool("key", "Tab")
    wait_for("the focus on the result", lambda: label.getState().contains(pyatspi.STATE_FOCUSED), 5)
    time.sleep(1)
    mark = len(orca.utterances())
    xdotool("key", "shift+F10")
    down_to(orca, OTHER_YEAR_ITEM)
    orca.show("Shift+F10 on the result, then Down to the last item", mark)
    mark = len(orca.utterances())
    xdotool("key", "Return")
    orca.wait_to_say("the dialog of another year", mark, EDITION_DIALOG, 10)
    time.sleep(1)
    orca.show(f"after Return on {OTHER_YEAR_ITEM}", mark)
    mark = len(orca.utterances())
    xdotool("type", "--delay", "80", OTHER_YEAR)
    time.sleep(1)
    xdotool("key", "Return")
    orca.wait_to_say(f"the edition chosen ({OTHER_YEAR}版)", mark, f"已改用{OTHER_YEAR}版", 10)
    time.sleep(1)
    orca.show(f"after typing {OTHER_YEAR} and Return", mark)

    # In 2009, the 2026 edition answers with the coverage message, whose details tell the way back.
    # The closed dialog's owner gets the keyboard back, as a window manager would give it.
    give_keyboard(app)
    wait_for("the focus back on the result", lambda: label.getState().contains(
        pyatspi.STATE_FOCUSED), 5)
    for _ in range(3):
        xdotool("key", "shift+Tab")
    expect_focus(app, "本日运势")
    time.sleep(1)
    mark = len(orca.utterances())
    xdotool("key", "Return")
    orca.wait_to_say("the coverage message", mark, "超出本版本服务范围", 10)
    for _ in range(3):
        xdotool("key", "Tab")
    orca.wait_to_say("the way to another edition in the details", mark, WAY_BACK, 10)
    time.sleep(1)
    orca.show("本日运势 in the 2026 edition, then three Tabs on, on the result", mark)

    # Back to the 2009 edition by the menu's first edition: this year's, which is 2009's here.
    mark = len(orca.utterances())
    xdotool("key", "shift+F10")
    down_to(orca, "2009版")
    xdotool("key", "Return")
    orca.wait_to_say("the edition chosen (2009版)", mark, "已改用2009版", 10)
    time.sleep(1)
    orca.show("Shift+F10 on the result, Down to 2009版, Return", mark)

    # The true solar time, from the result's menu: the dialog, a city found by its pinyin, Return.
    give_keyboard(app)
    wait_for("the focus on the result", lambda: label.getState().contains(pyatspi.STATE_FOCUSED), 5)
    mark = len(orca.utterances())
    xdotool("key", "shift+F10")
    down_to(orca, SOLAR_ITEM)
    mark = len(orca.utterances())
    xdotool("key", "Return")
    orca.wait_to_say("the dialog of the true solar time", mark, SOLAR_DIALOG, 10)
    orca.wait_to_say("the box that finds a city, where typing starts", mark, "查找城市", 10)
    time.sleep(1)
    orca.show(f"after Return on {SOLAR_ITEM}", mark)
    mark = len(orca.utterances())
    xdotool("type", "--delay", "80", "wulumuqi")
    time.sleep(1)
    xdotool("key", "Return")
    orca.wait_to_say("the place chosen", mark, "已改用真太阳时：乌鲁木齐", 10)
    time.sleep(1)
    orca.show("wulumuqi typed, Return", mark)
    print("speech check passed")


def down_to(orca, item):
    """Presses Down in an open menu until Orca names `item`."""
    for _ in range(8):
        mark = len(orca.utterances())
        xdotool("key", "Down")
        orca.wait_to_say("the next item of the menu", mark, "", 5)
        time.sleep(0.5)  # the rest of what it says of the item
        if any(item in u for u in orca.utterances()[mark:]):
            return
    raise Failure(f"Down never brought Orca to say {item} in the menu")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"speech check FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
