// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// True solar time in the windows: the engine's conversion, and the words that tell of it.
#include "ui/solar_time.h"

#include <QCoreApplication>

#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

// The words of true solar time, in the script in use.
class Words {
  Q_DECLARE_TR_FUNCTIONS(SolarTime)
};

}  // namespace

SolarPlace solar_place(const Place& place) { return {to_qstring(place.name), place.longitude}; }

Moment moment_at(const QDateTime& clock, const std::optional<SolarPlace>& place) {
  if (!place) {
    return {clock.date().year(), clock.date().month(), clock.date().day(), clock.time().hour()};
  }
  const DateTime solar = true_solar_time(clock.toSecsSinceEpoch(), place->longitude).solar;
  return {solar.year, solar.month, solar.day, solar.hour};
}

QString longitude_text(double longitude) {
  return to_qstring(qingwu::longitude_text(longitude, script_in_use()));
}

QString place_name(const SolarPlace& place) {
  // The list's place of that name, in the script in use.
  if (script_in_use() == Script::traditional && !place.name.isEmpty()) {
    if (const Place* listed = find_place(to_view(place.name));
        listed && to_qstring(listed->name) == place.name)
      return to_qstring(listed->traditional);
  }
  return place.name;
}

QString place_text(const SolarPlace& place) {
  return to_qstring(qingwu::place_text(to_view(place.name), place.longitude, script_in_use()));
}

SolarDetails solar_details(const QDateTime& clock, const SolarPlace& place) {
  return {clock.toSecsSinceEpoch(), place.longitude, to_view(place.name)};
}

QString solar_time_line(const QDateTime& clock, const SolarPlace& place) {
  return to_qstring(qingwu::solar_time_line(solar_details(clock, place), script_in_use()));
}

QString solar_time_chosen(const std::optional<SolarPlace>& place) {
  if (!place) return Words::tr("已改用北京时间：“本时运势”按电脑时钟的北京时间起卦。");
  return Words::tr("已改用真太阳时：%1。“本时运势”按当地真太阳时起卦。").arg(place_text(*place));
}

}  // namespace qingwu::ui
