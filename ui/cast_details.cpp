// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The details of a forecast as the windows show them: the engine's lines for a reading, and the
// windows' own words for the coverage message.
#include "ui/cast_details.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/text.h"

namespace qingwu::ui {
namespace {

// The details' words, in the script in use.
class Words {
  Q_DECLARE_TR_FUNCTIONS(CastDetails)
};

}  // namespace

QString edition_span(Edition edition) {
  const GregorianDate first = edition.first_day();
  return Words::tr("%1年%2月%3日（农历%4年正月初一）至%1年12月31日")
      .arg(first.year)
      .arg(first.month)
      .arg(first.day)
      .arg(to_qstring(edition.ganzhi()));
}

QString edition_chosen(Edition edition) {
  return Words::tr("已改用%1版，本版适用于%2。").arg(edition.year()).arg(edition_span(edition));
}

QString stroke_count_name(StrokeCount count) {
  return count == StrokeCount::kangxi ? Words::tr("康熙字典") : Words::tr("规范");
}

QString cast_details(const ForecastDetails& details, Horizon horizon, Edition edition,
                     int clock_year, Script script, StrokeCount count) {
  const Casting& c = details.casting;
  switch (c.outcome) {
    case Outcome::check_failed:
      return {};
    case Outcome::outside_span: {
      const bool this_year_has_one = clock_year != edition.year() &&
                                     clock_year >= Edition::kFirstYear &&
                                     clock_year <= Edition::kLastYear;
      // A user who started the program by a double-click is stuck here unless told the way in
      // the window itself.
      const QString which =
          this_year_has_one ? Words::tr("%1版").arg(clock_year) : Words::tr("其他年份的版本");
      QStringList lines{
          Words::tr("本版适用于%1。").arg(edition_span(edition)),
          Words::tr("要改用%1，请右键单击横幅或本结果，或在本结果上按 Shift+F10。").arg(which)};
      if (this_year_has_one) {
        lines << Words::tr("要看%1年的运势，请用“qingwu-guali --edition current”启动本程序。")
                     .arg(clock_year);
      }
      return lines.join(u'\n');
    }
    case Outcome::reading:
      break;
  }
  // The way to 繁體 is the windows' own, so it is passed in; the rest is the engine's.
  const QString traditional_hint = Words::tr(
      "名中有繁体字，改用繁體方计其笔画：右键单击横幅或本结果选“繁體”，"
      "或用“qingwu-guali --script traditional”启动本程序。");
  QStringList lines;
  for (const std::u16string& line :
       details_lines(details, horizon, edition, script, count, to_view(traditional_hint)))
    lines << to_qstring(line);
  return lines.join(u'\n');
}

}  // namespace qingwu::ui
