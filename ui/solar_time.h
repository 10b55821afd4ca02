// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The double-hour by the sun where the user lives: a place or a longitude chosen for as long as
// the program runs, and the moment a forecast then reads.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/engine.h"

namespace qingwu::ui {

// A place of the built-in list, or a longitude alone (no name).
struct SolarPlace {
  QString name;  // the place's Chinese name; empty for a longitude alone
  double longitude = 0;
  friend bool operator==(const SolarPlace&, const SolarPlace&) = default;
};

SolarPlace solar_place(const Place& place);

// What the forecast reads of the clock: without a place, the clock's own date and hour, read as
// Beijing time; with one, the local true solar date and hour at its longitude, from universal
// time, whatever the machine's time zone.
Moment moment_at(const QDateTime& clock, const std::optional<SolarPlace>& place);

// "东经87.6°", "西经74°": to a tenth of a degree, the way the details and the notes name it.
QString longitude_text(double longitude);

// The place's name in the script in use: 乌鲁木齐, 烏魯木齊; empty for a longitude alone.
QString place_name(const SolarPlace& place);

// "乌鲁木齐，东经87.6°", or the longitude alone.
QString place_text(const SolarPlace& place);

// The moment and the place as the engine's details take them; the view is of the place's name.
SolarDetails solar_details(const QDateTime& clock, const SolarPlace& place);

// The line of the cast details that tells how the hour came about: "真太阳时 13:03（乌鲁木齐，
// 东经87.6°；北京时间15:07，经度差−2时9分36秒，均时差+5分56秒）".
QString solar_time_line(const QDateTime& clock, const SolarPlace& place);

// What a screen reader hears when a place is chosen, or the clock as Beijing time again.
QString solar_time_chosen(const std::optional<SolarPlace>& place);

}  // namespace qingwu::ui
