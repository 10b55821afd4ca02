// The built-in lunar calendar of 2009 and the double-hours of the day.
#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace qingwu {
namespace detail {

struct GregorianDate {
  int month;
  int day;
};

// The covered year; another edition would change this data, not the code below.
constexpr int kCoveredYear = 2009;
constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The first day of each lunar month that begins in the covered year, in order: month sequence
// number 1 begins on 26 January (正月初一); 6 is the leap fifth month.
constexpr std::array<GregorianDate, 12> kLunarMonthStarts = {{
    {1, 26}, {2, 25}, {3, 27}, {4, 25}, {5, 24}, {6, 23},
    {7, 22}, {8, 20}, {9, 19}, {10, 18}, {11, 17}, {12, 16},
}};

// Day of the covered year, 1 for 1 January.
constexpr int ordinal(int month, int day) {
  int days = day;
  for (int m = 1; m < month; ++m) days += kMonthLengths[m - 1];
  return days;
}

constexpr int kSpanStart = ordinal(kLunarMonthStarts.front().month, kLunarMonthStarts.front().day);
constexpr int kSpanEnd = ordinal(12, 31);

// The lunar day of a day of the year on or after the first month start; a day past the year's
// end goes on counting in the last month.
constexpr LunarDay lunar_day_of(int ordinal_day) {
  int month = 0;
  int start = 0;
  for (const auto& s : kLunarMonthStarts) {
    const int o = ordinal(s.month, s.day);
    if (o > ordinal_day) break;
    ++month;
    start = o;
  }
  return {month, ordinal_day - start + 1};
}

}  // namespace detail

bool in_covered_span(int year, int month, int day) {
  if (year != detail::kCoveredYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
  const int o = detail::ordinal(month, day);
  return o >= detail::kSpanStart && o <= detail::kSpanEnd;
}

LunarDay nongli(int month, int day) { return detail::lunar_day_of(detail::ordinal(month, day)); }

int shichen(int hour) { return (hour + 1) / 2 % 12 + 1; }

LunarDay zishi_step(int month, int day, int hour, LunarDay lunar) {
  if (hour != 23) return lunar;
  const bool next_day_starts_month = detail::lunar_day_of(detail::ordinal(month, day) + 1).day == 1;
  return next_day_starts_month ? LunarDay{lunar.month + 1, 1} : LunarDay{lunar.month, lunar.day + 1};
}

}  // namespace qingwu
