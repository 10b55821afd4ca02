// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// True solar time in the windows: the engine's conversion, and the words that tell of it.
#include "ui/solar_time.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "ui/text.h"
#include "ui/translations.h"

namespace qingwu::ui {
namespace {

// The words of true solar time, in the script in use.
class Words {
  Q_DECLARE_TR_FUNCTIONS(SolarTime)
};

// "−2时9分36秒", "+5分56秒", "0秒": a signed span, its zero parts left out but for the seconds
// of a span under a minute.
QString signed_span(std::int64_t seconds) {
  const QChar sign = seconds < 0 ? QChar(0x2212) : QChar(u'+');
  const std::int64_t all = std::llabs(seconds);
  const std::int64_t hours = all / 3600, minutes = all / 60 % 60, rest = all % 60;
  QString text;
  if (hours > 0) text += Words::tr("%1时").arg(hours);
  if (hours > 0 || minutes > 0) text += Words::tr("%1分").arg(minutes);
  text += Words::tr("%1秒").arg(rest);
  return all == 0 ? text : sign + text;
}

QString clock_time(const DateTime& time) {
  return QStringLiteral("%1:%2")
      .arg(time.hour, 2, 10, QChar(u'0'))
      .arg(time.minute, 2, 10, QChar(u'0'));
}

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
  const double tenths = std::round(std::abs(longitude) * 10) / 10;
  // The hemisphere of the value shown: -0.04 is 东经0°.
  return (longitude < 0 && tenths > 0 ? Words::tr("西经") : Words::tr("东经")) +
         QString::number(tenths, 'f', tenths == std::floor(tenths) ? 0 : 1) + QChar(u'°');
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
  return place.name.isEmpty() ? longitude_text(place.longitude)
                              : place_name(place) + QChar(u'，') + longitude_text(place.longitude);
}

QString solar_time_line(const QDateTime& clock, const SolarPlace& place) {
  const SolarTime time = true_solar_time(clock.toSecsSinceEpoch(), place.longitude);
  return Words::tr("真太阳时 %1（%2；北京时间%3，经度差%4，均时差%5）")
      .arg(clock_time(time.solar), place_text(place), clock_time(time.beijing),
           signed_span(time.longitude_seconds), signed_span(time.equation_seconds));
}

QString solar_time_chosen(const std::optional<SolarPlace>& place) {
  if (!place) return Words::tr("已改用北京时间：“本时运势”按电脑时钟的北京时间起卦。");
  return Words::tr("已改用真太阳时：%1。“本时运势”按当地真太阳时起卦。").arg(place_text(*place));
}

}  // namespace qingwu::ui
