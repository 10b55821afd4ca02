// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in lunar calendar of each edition year and the double-hours of the day.
#include <array>

#include "engine/engine.h"
#include "engine/lunar_table.h"
#include "engine/traditional_texts.h"

namespace qingwu {
namespace detail {

constexpr bool is_leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int days_in_month(int year, int month) {
  constexpr std::array<int, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kLengths[month - 1];
}

constexpr bool is_date(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(year, month);
}

// Day of the year, 1 for 1 January.
constexpr int ordinal(int year, int month, int day) {
  for (int m = 1; m < month; ++m) day += days_in_month(year, m);
  return day;
}

// One row for each edition year, in order: the table and the editions offered must agree.
constexpr bool rows_cover_the_editions() {
  if (kEditionRows.size() != Edition::kLastYear - Edition::kFirstYear + 1) return false;
  for (std::size_t i = 0; i < kEditionRows.size(); ++i)
    if (kEditionRows[i].year != Edition::kFirstYear + static_cast<int>(i)) return false;
  return true;
}
static_assert(rows_cover_the_editions());

constexpr const EditionRow& row_of(Edition edition) {
  return kEditionRows[edition.year() - Edition::kFirstYear];
}

constexpr int month_length(const EditionRow& row, int sequence) {
  return (row.long_months >> (sequence - 1) & 1) ? 30 : 29;
}

// The lunar day of a day of the edition's year on or after 正月初一; the day after 31 December
// falls in the last month of the year or is day 1 of the month after it.
constexpr LunarDay lunar_day_of(const EditionRow& row, int ordinal_day) {
  int start = row.new_year_day;
  int month = 1;
  for (; month <= row.months_in_year; ++month) {
    const int next = start + month_length(row, month);
    if (ordinal_day < next) break;
    start = next;
  }
  return {month, ordinal_day - start + 1};
}

// The first day of a month of the sequence as a day of the edition's year; months that begin
// after 31 December count on from it.
constexpr int first_day_of(const EditionRow& row, int sequence) {
  int start = row.new_year_day;
  for (int month = 1; month < sequence; ++month) start += month_length(row, month);
  return start;
}

constexpr bool first_day_in_doubt(int year, int ordinal_day) {
  for (const FirstDay& d : kFirstDaysInDoubt) {
    const int day = d.year == year       ? ordinal(year, d.month, d.day)
                    : d.year == year + 1 ? ordinal(year, 12, 31) + ordinal(d.year, d.month, d.day)
                                         : 0;
    if (day == ordinal_day) return true;
  }
  return false;
}

constexpr std::array<std::u16string_view, 12> kMonthNames = {
    u"正月", u"二月", u"三月", u"四月", u"五月",   u"六月",
    u"七月", u"八月", u"九月", u"十月", u"十一月", u"十二月"};
constexpr std::array<std::u16string_view, 12> kLeapMonthNames = {
    u"闰正月", u"闰二月", u"闰三月", u"闰四月", u"闰五月",   u"闰六月",
    u"闰七月", u"闰八月", u"闰九月", u"闰十月", u"闰十一月", u"闰十二月"};
constexpr std::array<std::u16string_view, 30> kDayNames = {
    u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十"};

constexpr std::array<std::u16string_view, 12> kDoubleHourNames = {
    u"子时", u"丑时", u"寅时", u"卯时", u"辰时", u"巳时",
    u"午时", u"未时", u"申时", u"酉时", u"戌时", u"亥时"};

}  // namespace detail

GregorianDate Edition::first_day() const {
  const int new_year_day = detail::row_of(*this).new_year_day;
  // 正月初一 falls between 21 January and 20 February.
  return new_year_day > 31 ? GregorianDate{year_, 2, new_year_day - 31}
                           : GregorianDate{year_, 1, new_year_day};
}

std::u16string_view Edition::ganzhi() const { return detail::row_of(*this).ganzhi; }

int Edition::months_in_year() const { return detail::row_of(*this).months_in_year; }

std::u16string_view Edition::month_name(int sequence, Script script) const {
  const bool traditional = script == Script::traditional;
  const int leap = detail::row_of(*this).leap_month;
  if (sequence < 1 || sequence > 13) return {};
  if (leap != 0 && sequence == leap)
    return (traditional ? detail::kLeapMonthNamesTraditional
                        : detail::kLeapMonthNames)[sequence - 2];
  const int number = leap != 0 && sequence > leap ? sequence - 1 : sequence;
  if (number > 12) return {};
  return (traditional ? detail::kMonthNamesTraditional : detail::kMonthNames)[number - 1];
}

std::u16string_view lunar_day_name(int day) {
  return day >= 1 && day <= 30 ? detail::kDayNames[day - 1] : std::u16string_view();
}

bool in_covered_span(int year, int month, int day, Edition edition) {
  if (year != edition.year() || !detail::is_date(year, month, day)) return false;
  return detail::ordinal(year, month, day) >= detail::row_of(edition).new_year_day;
}

LunarDay nongli(int month, int day, Edition edition) {
  return detail::lunar_day_of(detail::row_of(edition), detail::ordinal(edition.year(), month, day));
}

int month_in_doubt(LunarDay lunar, Edition edition) {
  const detail::EditionRow& row = detail::row_of(edition);
  if (lunar.month < 1 || lunar.month > row.months_in_year + 1) return 0;
  if (detail::first_day_in_doubt(edition.year(), detail::first_day_of(row, lunar.month)))
    return lunar.month;
  const bool last_day =
      lunar.month <= row.months_in_year && lunar.day == detail::month_length(row, lunar.month);
  if (last_day &&
      detail::first_day_in_doubt(edition.year(), detail::first_day_of(row, lunar.month + 1)))
    return lunar.month + 1;
  return 0;
}

int shichen(int hour) { return (hour + 1) / 2 % 12 + 1; }

std::u16string_view shichen_name(int index, Script script) {
  if (index < 1 || index > 12) return {};
  return (script == Script::traditional ? detail::kDoubleHourNamesTraditional
                                        : detail::kDoubleHourNames)[index - 1];
}

LunarDay zishi_step(int month, int day, int hour, LunarDay lunar, Edition edition) {
  if (hour != 23) return lunar;
  const int tomorrow = detail::ordinal(edition.year(), month, day) + 1;
  const bool next_day_starts_month =
      detail::lunar_day_of(detail::row_of(edition), tomorrow).day == 1;
  return next_day_starts_month ? LunarDay{lunar.month + 1, 1}
                               : LunarDay{lunar.month, lunar.day + 1};
}

}  // namespace qingwu
