// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Formats the engine's record of a cast; every name in it comes from the engine's tables.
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

QString strokes_line(const ForecastDetails& details, Script script) {
  QStringList parts;
  for (const CharacterStrokes& c : details.characters) {
    const QString shown =
        to_qstring(c.character).trimmed().isEmpty() ? Words::tr("空格") : to_qstring(c.character);
    parts << shown + QString::number(c.strokes);
  }
  if (details.more_characters) parts << QStringLiteral("…");
  QString line = parts.join(u' ') + Words::tr("，共%1画").arg(details.casting.strokes);
  // In 繁體 every Chinese character counts: what is left uncounted is letters and signs.
  if (details.some_uncounted) {
    line += script == Script::traditional ? Words::tr("（字母等不计笔画）")
                                          : Words::tr("（繁体字、字母等不计笔画）");
  }
  return line;
}

QString lunar_date(Edition edition, LunarDay day, Script script) {
  return to_qstring(edition.month_name(day.month, script)) + to_qstring(lunar_day_name(day.day));
}

QString moment_line(const Casting& c, Horizon horizon, Edition edition, Script script) {
  QString line = Words::tr("农历") + to_qstring(edition.ganzhi()) + u'年';
  if (horizon == Horizon::year) return line;
  line += lunar_date(edition, c.lunar, script);
  if (horizon != Horizon::double_hour) return line;
  line += u'，' + to_qstring(shichen_name(c.double_hour, script));
  if (c.next_day)
    line += Words::tr("，23时起按次日算（%1）").arg(lunar_date(edition, c.stepped, script));
  return line;
}

// For a lunar day that hangs on a first day near midnight: "九月初一的日期，各家历书可能相差一天".
QString doubt_line(const Casting& c, Edition edition, Script script) {
  return Words::tr("%1初一的日期，各家历书可能相差一天")
      .arg(to_qstring(edition.month_name(c.month_in_doubt, script)));
}

// How the base sum was made up, e.g. "15+5+10=30".
QString base_sum(const Casting& c) {
  QStringList terms;
  for (int i = 0; i < c.base_terms.count; ++i) terms << QString::number(c.base_terms.values[i]);
  return terms.join(u'+') + u'=' + QString::number(c.base);
}

QString remainder(std::int64_t sum, int by) {
  return Words::tr("%1÷%2余%3").arg(sum).arg(by).arg(sum % by);
}

QString cast_lines(const Casting& c, Script script) {
  const std::int64_t total = c.base + c.added;
  const Hexagram& h = hexagram_of(c.code);
  return QStringList{
      Words::tr("上卦：%1，%2，%3")
          .arg(base_sum(c), remainder(c.base, 8), to_qstring(trigram_name(c.code.upper, script))),
      Words::tr("下卦：%1+%2=%3，%4，%5")
          .arg(QString::number(c.base), QString::number(c.added), QString::number(total),
               remainder(total, 8), to_qstring(trigram_name(c.code.lower, script))),
      Words::tr("动爻：%1，%2").arg(remainder(total, 6), to_qstring(line_name(c.code))),
      Words::tr("%1 %2（上%3下%4）%5，卦码%6")
          .arg(QChar(hexagram_symbol(h)), to_qstring(hexagram_name(h, script)),
               to_qstring(trigram_name(h.upper, script)), to_qstring(trigram_name(h.lower, script)),
               to_qstring(line_name(c.code)), QString::number(c.code.number())),
  }
      .join(u'\n');
}

QString hexagram(const Hexagram& h, Script script) {
  return QChar(hexagram_symbol(h)) + u' ' + to_qstring(hexagram_name(h, script));
}

QString trigram_with_phase(int trigram, Script script) {
  return QStringLiteral("%1（%2）")
      .arg(to_qstring(trigram_name(trigram, script)),
           to_qstring(phase_name(trigram_phase(trigram))));
}

// What a plum-blossom reader looks for next: "上六：比之无首，凶。", "变卦 ䷓ 观，互卦 ䷖ 剥",
// "体坤（土），用坎（水）：体克用".
QString plum_blossom_lines(const Casting& c, Script script) {
  return QStringList{
      to_qstring(line_name(c.code)) + u'：' + to_qstring(c.statement),
      Words::tr("变卦 %1，互卦 %2").arg(hexagram(*c.changed, script), hexagram(*c.nuclear, script)),
      Words::tr("体%1，用%2：%3")
          .arg(trigram_with_phase(c.ti_yong.ti, script), trigram_with_phase(c.ti_yong.yong, script),
               to_qstring(relation_name(c.ti_yong.relation, script))),
  }
      .join(u'\n');
}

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

QString cast_details(const ForecastDetails& details, Horizon horizon, Edition edition,
                     int clock_year, Script script) {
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
  QStringList lines{strokes_line(details, script)};
  // Right under the counts it concerns.
  if (details.some_counted_in_traditional) {
    lines << Words::tr(
        "名中有繁体字，改用繁體方计其笔画：右键单击横幅或本结果选“繁體”，"
        "或用“qingwu-guali --script traditional”启动本程序。");
  }
  lines << moment_line(c, horizon, edition, script);
  if (c.month_in_doubt != 0) lines << doubt_line(c, edition, script);
  lines << cast_lines(c, script) << plum_blossom_lines(c, script);
  return lines.join(u'\n');
}

}  // namespace qingwu::ui
