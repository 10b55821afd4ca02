// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the 2009 lunar calendar, the double-hours and the 23:00 step.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/test_names.h"

namespace qingwu {
namespace {

// Each case named by its date: 06_10, 2009_06_10, 06_22_at_23.
constexpr auto date_name = [](const auto& info) {
  return test_names::of_date(info.param.month, info.param.day);
};
constexpr auto span_name = [](const auto& info) {
  return test_names::of_date(info.param.year, info.param.month, info.param.day);
};
constexpr auto step_name = [](const auto& info) {
  return test_names::of_date(info.param.month, info.param.day) + "_at_" +
         std::to_string(info.param.hour);
};

struct DateCase {
  int month;
  int day;
  LunarDay lunar;
};

class Nongli : public testing::TestWithParam<DateCase> {};

TEST_P(Nongli, PlacesTheDateInItsLunarMonth) {
  const LunarDay got = nongli(GetParam().month, GetParam().day);
  EXPECT_EQ(got.month, GetParam().lunar.month);
  EXPECT_EQ(got.day, GetParam().lunar.day);
}

INSTANTIATE_TEST_SUITE_P(Dates, Nongli,
                         testing::Values(DateCase{1, 26, {1, 1}}, DateCase{1, 31, {1, 6}},
                                         DateCase{2, 24, {1, 30}}, DateCase{2, 25, {2, 1}},
                                         DateCase{3, 26, {2, 30}}, DateCase{3, 27, {3, 1}},
                                         DateCase{6, 10, {5, 18}}, DateCase{6, 22, {5, 30}},
                                         DateCase{6, 23, {6, 1}}, DateCase{7, 21, {6, 29}},
                                         DateCase{7, 22, {7, 1}}, DateCase{8, 19, {7, 29}},
                                         DateCase{11, 16, {10, 30}}, DateCase{11, 17, {11, 1}},
                                         DateCase{12, 15, {11, 29}}, DateCase{12, 16, {12, 1}},
                                         DateCase{12, 31, {12, 16}}),
                         date_name);

struct SpanCase {
  int year;
  int month;
  int day;
  bool inside;
};

class CoveredSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(CoveredSpan, RunsFromTheFirstLunarMonthToTheYearsEnd) {
  EXPECT_EQ(in_covered_span(GetParam().year, GetParam().month, GetParam().day), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Dates, CoveredSpan,
                         testing::Values(SpanCase{2009, 1, 1, false}, SpanCase{2009, 1, 25, false},
                                         SpanCase{2009, 1, 26, true}, SpanCase{2009, 6, 10, true},
                                         SpanCase{2009, 12, 31, true},
                                         SpanCase{2008, 12, 31, false}, SpanCase{2010, 1, 1, false},
                                         SpanCase{2010, 6, 10, false},
                                         SpanCase{2026, 12, 12, false},
                                         SpanCase{2009, 0, 10, false}, SpanCase{2009, 13, 1, false},
                                         SpanCase{2009, 6, 0, false}, SpanCase{2009, 6, 32, false}),
                         span_name);

TEST(Nongli, ConsecutiveDaysOfTheSpanGiveConsecutiveLunarDays) {
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  LunarDay previous{};
  int days = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kLengths[month - 1]; ++day) {
      if (!in_covered_span(2009, month, day)) continue;
      const LunarDay today = nongli(month, day);
      EXPECT_GE(today.day, 1);
      EXPECT_LE(today.day, 30);
      if (days++ > 0) {
        const bool next_day = today == LunarDay{previous.month, previous.day + 1};
        const bool next_month = today == LunarDay{previous.month + 1, 1};
        EXPECT_TRUE(next_day || next_month) << month << "/" << day;
      }
      previous = today;
    }
  }
  EXPECT_EQ(days, 340);
  EXPECT_EQ(previous, (LunarDay{12, 16}));
}

TEST(Nongli, MonthsHaveTheLengthsOfTheYear) {
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int longest[13] = {};
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kLengths[month - 1]; ++day)
      if (in_covered_span(2009, month, day)) {
        const LunarDay l = nongli(month, day);
        longest[l.month] = std::max(longest[l.month], l.day);
      }
  const int expected[13] = {0, 30, 30, 29, 29, 30, 29, 29, 30, 29, 30, 29, 16};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(longest[m], expected[m]) << "lunar month " << m;
}

TEST(Shichen, EachDoubleHourBeginsAtAnOddHour) {
  const int expected[24] = {1, 2, 2, 3, 3, 4,  4,  5,  5,  6,  6,  7,
                            7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1};
  for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(shichen(hour), expected[hour]) << hour;
}

struct StepCase {
  int month;
  int day;
  int hour;
  LunarDay stepped;
};

class ZishiStep : public testing::TestWithParam<StepCase> {};

TEST_P(ZishiStep, MovesTheHour23ToTheNextDay) {
  const auto& c = GetParam();
  EXPECT_EQ(zishi_step(c.month, c.day, c.hour, nongli(c.month, c.day)), c.stepped);
}

INSTANTIATE_TEST_SUITE_P(Moments, ZishiStep,
                         testing::Values(StepCase{6, 22, 23, {6, 1}}, StepCase{6, 22, 22, {5, 30}},
                                         StepCase{6, 10, 23, {5, 19}}, StepCase{6, 10, 0, {5, 18}},
                                         StepCase{2, 24, 23, {2, 1}}, StepCase{3, 26, 23, {3, 1}},
                                         StepCase{4, 24, 23, {4, 1}}, StepCase{5, 23, 23, {5, 1}},
                                         StepCase{7, 21, 23, {7, 1}}, StepCase{8, 19, 23, {8, 1}},
                                         StepCase{9, 18, 23, {9, 1}}, StepCase{10, 17, 23, {10, 1}},
                                         StepCase{11, 16, 23, {11, 1}},
                                         StepCase{12, 15, 23, {12, 1}},
                                         StepCase{12, 31, 23, {12, 17}},
                                         StepCase{1, 26, 23, {1, 2}}),
                         step_name);

TEST(ShichenName, NamesTheDoubleHoursByTheEarthlyBranches) {
  EXPECT_EQ(shichen_name(shichen(23)), u"子时");
  EXPECT_EQ(shichen_name(shichen(0)), u"子时");
  EXPECT_EQ(shichen_name(shichen(12)), u"午时");
  EXPECT_EQ(shichen_name(shichen(14)), u"未时");
  EXPECT_EQ(shichen_name(shichen(22)), u"亥时");
  EXPECT_EQ(shichen_name(0), u"");
}

}  // namespace
}  // namespace qingwu
