# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lunar months that need a word beside the rule: those whose first day the table mends in
Debian's python3-lunardate, and those whose first day the computed sky cannot settle.

Read by gen_lunar_table.py, which mends the first days and writes the ones ΔT decides into
engine/lunar_table.h, and by check_lunar_table.py, which leaves open the months the sky cannot
settle. Each month is known by the day the table begins it.
"""
import datetime
from typing import NamedTuple

# Why the sky does not settle a month, for the ones it leaves open.
CALENDAR_OF_THE_TIME = "calendar"  # the calendar then in force differs from today's rule
DELTA_T = "ΔT"  # the unknown future lag of the Earth's rotation; the program warns of these


class Month(NamedTuple):
    first_day: datetime.date  # the day the table begins the month
    name: str  # as the calendar names it: 四月, 闰五月
    # As computed, in China's civil time (Beijing local mean time before 1929, UTC+8 from 1929).
    new_moon: str
    why: str  # why lunardate differs, or why the sky does not settle it
    lunardate: datetime.date | None = None  # lunardate's first day, where the table mends it
    left_open: str | None = None  # CALENDAR_OF_THE_TIME or DELTA_T, where the sky cannot settle it


def day(year, month, day_of_month):
    return datetime.date(year, month, day_of_month)


MONTHS = [
    Month(day(1906, 4, 24), "四月", "23:52 on the 23rd",
          "the calendar in force that year began it on the 24th, though by Beijing local mean time "
          "the new moon fell at 23:52 on the 23rd", left_open=CALENDAR_OF_THE_TIME),
    Month(day(1933, 7, 23), "六月", "00:03 on the 23rd",
          "lunardate counts Beijing local mean time, which gives 23:48 on the 22nd",
          lunardate=day(1933, 7, 22)),
    Month(day(1954, 11, 25), "十一月", "20:30 on the 25th", "a plain error of lunardate's table",
          lunardate=day(1954, 11, 26)),
    Month(day(1956, 12, 2), "十一月", "16:12 on the 2nd",
          "an error of lunardate's table, mended upstream after Debian's 0.2.0",
          lunardate=day(1956, 12, 3)),
    Month(day(1978, 9, 3), "八月", "00:09 on the 3rd",
          "lunardate counts Beijing local mean time, which gives 23:54 on the 2nd",
          lunardate=day(1978, 9, 2)),
    Month(day(2057, 9, 29), "九月", "00:00:25 to 00:00:37 for ΔT of 77 to 88 s",
          "the 29th for ΔT below 113 s, as today's trend (77 to 88 s) has it; lunardate has the 28th",
          lunardate=day(2057, 9, 28), left_open=DELTA_T),
    Month(day(2089, 9, 4), "八月", "23:57 to 23:59, after midnight for ΔT below 34 s",
          "the 4th unless ΔT falls far below today's", left_open=DELTA_T),
    Month(day(2097, 8, 7), "七月", "before midnight only for ΔT above 177 s",
          "the published 7th only for ΔT above 177 s; at today's trend the new moon falls at 00:01 on "
          "the 8th", left_open=DELTA_T),
]

CORRECTED = [m for m in MONTHS if m.lunardate]
LEFT_OPEN = [m for m in MONTHS if m.left_open]
IN_DOUBT = [m for m in MONTHS if m.left_open == DELTA_T]
