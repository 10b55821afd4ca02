#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks engine/lunar_table.h against the sky, computed with Debian's python3-ephem.

The rules of today's Chinese calendar: a month begins on the day, in China's civil time, of its new
moon; the month holding the winter solstice (冬至) is the eleventh; when thirteen months begin from
one eleventh month to the next, the first of them without a principal term (中气) is the leap
month and bears the number of the month before it. China's civil time is Beijing local mean time
(UTC+7:45:40) before 1929 and UTC+8 from 1929.

Every month of the table must begin on the day of its new moon and bear the number and leap mark
the rules give it. Months whose first day the sky cannot settle are listed with the reason in
lunar_exceptions.py, as are the months the table mends; any other difference fails. Run it with
Debian's own interpreter, which sees python3-ephem:
    /usr/bin/python3 tools/tables/check_lunar_table.py [engine/lunar_table.h]
"""
import bisect
import datetime
import math
import pathlib
import re
import sys

import ephem

from lunar_exceptions import CORRECTED, DELTA_T, LEFT_OPEN

LOCAL_MEAN_TIME = datetime.timedelta(hours=7, minutes=45, seconds=40)
STANDARD_TIME = datetime.timedelta(hours=8)
STANDARD_TIME_FROM = datetime.datetime(1928, 12, 31, 16)  # 1929-01-01 00:00 UTC+8, in UT
FIRST_YEAR, LAST_YEAR = 1900, 2100
FIRST_EDITION, LAST_EDITION = 1901, 2099  # the table's rows, one a year

# A new moon or principal term this close to midnight is left to the list below: the moon's
# computed place is good to seconds, but the future ΔT is not.
MARGIN = datetime.timedelta(minutes=2)

NUMBERS = ["正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"]


def name(number, leap):
    return ("闰" if leap else "") + NUMBERS[number - 1] + "月"


def civil_time(when):
    """China's civil time of an ephem date (which is UT)."""
    ut = ephem.Date(when).datetime()
    return ut + (LOCAL_MEAN_TIME if ut < STANDARD_TIME_FROM else STANDARD_TIME)


def near_midnight(moment):
    """The midnight within MARGIN of a civil moment, or None."""
    midnight = datetime.datetime.combine(moment.date(), datetime.time())
    for m in (midnight, midnight + datetime.timedelta(days=1)):
        if abs(moment - m) <= MARGIN:
            return m.date()
    return None


def new_moons():
    moons = []
    when = ephem.Date(datetime.datetime(FIRST_YEAR, 1, 1))
    while True:
        when = ephem.next_new_moon(when)
        moons.append(civil_time(when))
        if moons[-1].year > LAST_YEAR:
            return moons


def sun_longitude(when):
    """The Sun's apparent geocentric ecliptic longitude, of the true equinox of date, in radians."""
    sun = ephem.Sun(when)
    return ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=when), epoch=when).lon


def principal_terms():
    """(civil time, longitude in degrees) of every 中气: the Sun at a multiple of 30°."""
    terms = []
    when = ephem.Date(datetime.datetime(FIRST_YEAR, 1, 1))
    degrees = math.ceil(math.degrees(sun_longitude(when)) / 30) * 30
    while True:
        target = math.radians(degrees % 360)

        def offset(t):
            return (sun_longitude(t) - target + math.pi) % (2 * math.pi) - math.pi

        guess = when - offset(when) / (2 * math.pi) * 365.2422
        when = ephem.Date(ephem.newton(offset, guess, guess + 0.5))
        terms.append((civil_time(when), degrees % 360))
        if terms[-1][0].year > LAST_YEAR:
            return terms
        degrees += 30
        when = ephem.Date(when + 25)


def sky_months(moons, terms, problems):
    """{first day: (number, leap)} of every month from the first eleventh month to the last."""
    starts = [m.date() for m in moons]

    def month_of(day):
        return bisect.bisect_right(starts, day) - 1

    with_term = set()
    solstice_months = []
    for moment, degrees in terms:
        month = month_of(moment.date())
        with_term.add(month)
        if degrees == 270:
            solstice_months.append(month)
        midnight = near_midnight(moment)
        if midnight and month_of(midnight) != month_of(midnight - datetime.timedelta(days=1)):
            problems.append(f"the principal term at {moment:%Y-%m-%d %H:%M:%S} lies within "
                            f"{MARGIN.seconds // 60} minutes of the midnight a month begins at")
    months = {}
    for eleventh, next_eleventh in zip(solstice_months, solstice_months[1:]):
        leap = None
        if next_eleventh - eleventh == 13:
            leap = next(k for k in range(eleventh + 1, next_eleventh) if k not in with_term)
        number = 10  # the eleventh month comes first
        for k in range(eleventh, next_eleventh):
            if k != leap:
                number = number % 12 + 1
            months[starts[k]] = (number, k == leap)
    return months


def read_table(path):
    """{first day: (number, leap)} of every month the table names, and its kFirstDaysInDoubt."""
    text = path.read_text(encoding="utf-8")
    rows = re.findall(r"\{(\d{4}), *(\d+), 0b([01]+), *(\d+), *(\d+), u\"", text)
    # Every edition's row, in order, each read whole: a row this pattern misses is a failure, not
    # a row left unchecked.
    years = [int(row[0]) for row in rows]
    if years != list(range(FIRST_EDITION, LAST_EDITION + 1)):
        missing = sorted(set(range(FIRST_EDITION, LAST_EDITION + 1)) - set(years))
        sys.exit(f"{path}: the rows read are not one for each year {FIRST_EDITION} to "
                 f"{LAST_EDITION} in order ({len(years)} rows; missing {missing[:10]})")
    if len(re.findall(r"^\s*\{\d{4},.*u\"", text, re.M)) != len(rows):
        sys.exit(f"{path}: a row of the table is not in the form this check reads")
    months = {}
    for year, new_year_day, bits, leap, count in rows:
        year, leap, count, long_months = int(year), int(leap), int(count), int(bits, 2)
        start = datetime.date(year, 1, 1) + datetime.timedelta(days=int(new_year_day) - 1)
        # Months 1 to count begin in the year; month count + 1 is the first after 31 December.
        for sequence in range(1, count + 2):
            number = sequence - 1 if leap and sequence >= leap else sequence
            month = (number - 1) % 12 + 1, sequence == leap
            if months.setdefault(start, month) != month:
                sys.exit(f"{path}: rows disagree on the month beginning {start}")
            start += datetime.timedelta(days=30 if long_months >> (sequence - 1) & 1 else 29)
    doubt = re.search(r"kFirstDaysInDoubt = \{\{(.*?)\}\};", text, re.S)
    dates = re.findall(r"\{(\d{4}), (\d+), (\d+)\}", doubt.group(1)) if doubt else []
    in_doubt = {datetime.date(*map(int, d)) for d in dates}
    return months, in_doubt


def main():
    path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parents[2] / "engine/lunar_table.h")
    table, in_doubt = read_table(path)
    count = len(table)
    moons, terms = new_moons(), principal_terms()
    problems = []
    sky = sky_months(moons, terms, problems)
    first, last = min(table), max(table)
    if first < min(sky) or last > max(sky):
        sys.exit(f"the sky was computed for too short a span: {min(sky)} to {max(sky)}")

    for month in CORRECTED:
        if month.first_day not in table or name(*table[month.first_day]) != month.name:
            problems.append(f"the table does not begin {month.name} on {month.first_day}, where it "
                            f"mends lunardate's {month.lunardate}")

    # The midnight each open month's new moon lies next to: that of the first day the table gives
    # it, or of the day after.
    undecided = {}
    for month in LEFT_OPEN:
        for midnight in (month.first_day, month.first_day + datetime.timedelta(days=1)):
            at = datetime.datetime.combine(midnight, datetime.time())
            moon = next((m for m in moons if abs(m - at) < datetime.timedelta(minutes=10)), None)
            if moon:
                undecided[midnight] = month, moon
                break
        else:
            problems.append(f"the open month {month.first_day.year} {month.name} no longer fits: "
                            f"no new moon within 10 minutes of the midnights of {month.first_day} "
                            f"and the day after")
    for moment in moons:
        midnight = near_midnight(moment)
        if midnight and first <= midnight <= last and midnight not in undecided:
            problems.append(f"the new moon at {moment:%Y-%m-%d %H:%M:%S} lies within "
                            f"{MARGIN.seconds // 60} minutes of midnight and is not left open")

    left_open, doubt_in_table = [], set()
    for midnight, (month, moon) in undecided.items():
        candidates = [midnight - datetime.timedelta(days=1), midnight]
        at = datetime.datetime.combine(midnight, datetime.time())
        in_table = [d for d in candidates if d in table and name(*table[d]) == month.name]
        in_sky = [d for d in candidates if d in sky and name(*sky[d]) == month.name]
        if in_table != [month.first_day] or len(in_sky) != 1:
            problems.append(f"the open month {midnight.year} {month.name} no longer fits: "
                            f"new moon {moon}, table {in_table}, sky {in_sky}")
            continue
        table.pop(in_table[0])
        sky.pop(in_sky[0])
        by_delta_t = month.left_open == DELTA_T
        if by_delta_t:
            doubt_in_table.add(in_table[0])
        seen = f"table {in_table[0]:%m-%d}; ephem {moon:%m-%d %H:%M:%S}"
        if by_delta_t:
            # The moment in Terrestrial Time is fixed; a larger ΔT puts it earlier in civil time.
            delta_t = ephem.delta_t(ephem.Date(moon - STANDARD_TIME))
            seen += (f" with its ΔT of {delta_t:.0f} s, before midnight for ΔT above "
                     f"{delta_t + (moon - at).total_seconds():.0f} s")
        left_open.append(f"  {midnight.year} {month.name}: {seen}; {month.why}")
    if doubt_in_table != in_doubt:
        problems.append(f"kFirstDaysInDoubt holds {sorted(map(str, in_doubt))}, the months left "
                        f"open for ΔT begin {sorted(map(str, doubt_in_table))}")

    for day in sorted(set(table) | {d for d in sky if first <= d <= last}):
        ours, theirs = table.get(day), sky.get(day)
        if ours != theirs:
            problems.append(f"{day}: the table begins {name(*ours) if ours else 'no month'}, "
                            f"the sky {name(*theirs) if theirs else 'no month'}")

    leaps = sum(1 for _, leap in table.values() if leap)
    print(f"{count} month starts from {first} to {last}, {leaps} of them leap months, against "
          f"{len(moons)} new moons and {len(terms)} principal terms "
          f"(python3-ephem {ephem.__version__})")
    print("left open:")
    print("\n".join(left_open))
    if problems:
        print("\n".join(["FAILED:"] + problems), file=sys.stderr)
        sys.exit(1)
    print("every other month begins on its new moon's day and bears its name")


if __name__ == "__main__":
    main()
