// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the editions: the lunar calendar of every year from 1901 to 2099 under the 2009 rules.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/engine.h"
#include "engine/test_names.h"
#include "judgements/judgements.h"

namespace qingwu {
namespace {

// Each case named by its edition's year or by its date (2057_09_29), and the edition's year when
// that is another (2009_06_10_in_2026).
constexpr auto year_name = [](const auto& info) { return std::to_string(info.param.year); };
constexpr auto date_name = [](const auto& info) {
  return test_names::of_date(info.param.date.year, info.param.date.month, info.param.date.day);
};
constexpr auto span_name = [](const auto& info) {
  return test_names::of_date(info.param.date.year, info.param.date.month, info.param.date.day) +
         "_in_" + std::to_string(info.param.edition);
};
constexpr auto step_name = [](const auto& info) {
  return test_names::of_date(info.param.edition, info.param.month, info.param.day);
};

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kLengths[month - 1];
}

// Every date of a Gregorian year, in order.
std::vector<GregorianDate> dates_of(int year) {
  std::vector<GregorianDate> dates;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= days_in_month(year, month); ++day) dates.push_back({year, month, day});
  return dates;
}

// The dates on which a lunar month begins in the edition's span, as the calendar tells them.
std::vector<GregorianDate> month_starts(Edition edition) {
  std::vector<GregorianDate> starts;
  for (const GregorianDate& d : dates_of(edition.year()))
    if (in_covered_span(d.year, d.month, d.day, edition) &&
        nongli(d.month, d.day, edition).day == 1)
      starts.push_back(d);
  return starts;
}

TEST(Edition, DefaultsTo2009) {
  EXPECT_EQ(Edition().year(), 2009);
  EXPECT_EQ(Edition(), Edition(2009));
}

TEST(Edition, YearsOutsideTheTableTakeTheNearestEdition) {
  EXPECT_EQ(Edition(1900).year(), 1901);
  EXPECT_EQ(Edition(2100).year(), 2099);
  EXPECT_EQ(Edition(-5).year(), 1901);
}

TEST(Edition, The2009MonthStartsAreTheTwelveOfTheBuiltInCalendar) {
  const std::vector<GregorianDate> expected = {
      {2009, 1, 26}, {2009, 2, 25}, {2009, 3, 27}, {2009, 4, 25},  {2009, 5, 24},  {2009, 6, 23},
      {2009, 7, 22}, {2009, 8, 20}, {2009, 9, 19}, {2009, 10, 18}, {2009, 11, 17}, {2009, 12, 16}};
  EXPECT_EQ(month_starts(Edition(2009)), expected);
  EXPECT_EQ(Edition(2009).months_in_year(), 12);
  EXPECT_EQ(Edition(2009).month_name(5), u"五月");
  EXPECT_EQ(Edition(2009).month_name(6), u"闰五月");
  EXPECT_EQ(Edition(2009).month_name(7), u"六月");
  EXPECT_EQ(Edition(2009).month_name(12), u"十一月");
}

struct NewYearCase {
  int year;
  GregorianDate first_day;
  std::u16string ganzhi;
};

class NewYear : public testing::TestWithParam<NewYearCase> {};

TEST_P(NewYear, FallsOnThePublishedDate) {
  const Edition edition(GetParam().year);
  EXPECT_EQ(edition.first_day(), GetParam().first_day);
  EXPECT_EQ(nongli(GetParam().first_day.month, GetParam().first_day.day, edition),
            (LunarDay{1, 1}));
  EXPECT_EQ(edition.ganzhi(), GetParam().ganzhi);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedCalendars, NewYear,
    testing::Values(
        NewYearCase{1901, {1901, 2, 19}, u"辛丑"}, NewYearCase{1990, {1990, 1, 27}, u"庚午"},
        NewYearCase{2009, {2009, 1, 26}, u"己丑"}, NewYearCase{2020, {2020, 1, 25}, u"庚子"},
        NewYearCase{2023, {2023, 1, 22}, u"癸卯"}, NewYearCase{2025, {2025, 1, 29}, u"乙巳"},
        NewYearCase{2026, {2026, 2, 17}, u"丙午"}, NewYearCase{2027, {2027, 2, 6}, u"丁未"},
        NewYearCase{2030, {2030, 2, 3}, u"庚戌"}, NewYearCase{2033, {2033, 1, 31}, u"癸丑"},
        NewYearCase{2050, {2050, 1, 23}, u"庚午"}, NewYearCase{2099, {2099, 1, 21}, u"己未"}),
    year_name);

struct LeapCase {
  int year;
  int sequence;  // the leap month's place in the sequence from 正月
  std::u16string name;
};

class LeapMonth : public testing::TestWithParam<LeapCase> {};

TEST_P(LeapMonth, FollowsItsMonthAndCountsAsAMonthOfItsOwn) {
  const Edition edition(GetParam().year);
  EXPECT_EQ(edition.month_name(GetParam().sequence), GetParam().name);
  EXPECT_FALSE(edition.month_name(GetParam().sequence - 1).starts_with(u"闰"));
  EXPECT_FALSE(edition.month_name(GetParam().sequence + 1).starts_with(u"闰"));
}

INSTANTIATE_TEST_SUITE_P(PublishedCalendars, LeapMonth,
                         testing::Values(LeapCase{2020, 5, u"闰四月"}, LeapCase{2023, 3, u"闰二月"},
                                         LeapCase{2025, 7, u"闰六月"}, LeapCase{2028, 6, u"闰五月"},
                                         LeapCase{2033, 12, u"闰十一月"}),
                         year_name);

TEST(LeapMonth, AYearWithoutOneNamesItsMonthsInOrder) {
  const Edition edition(2026);
  EXPECT_EQ(edition.month_name(1), u"正月");
  EXPECT_EQ(edition.month_name(11), u"十一月");
  EXPECT_EQ(edition.month_name(12), u"十二月");
}

// Months whose start lunardate, the table's source, puts a day off the new moon; the table mends
// them, and the months before and after take up the day. 1906 四月 stays on the 24th as the
// calendar in force that year had it, though Beijing local mean time put the new moon at 23:52 on
// the 23rd.
struct MendedCase {
  const char* what;
  GregorianDate date;
  LunarDay lunar;
  std::u16string month;
};

void PrintTo(const MendedCase& c, std::ostream* os) { *os << c.what; }

class MendedMonth : public testing::TestWithParam<MendedCase> {};

TEST_P(MendedMonth, BeginsOnTheDayOfItsNewMoon) {
  const auto& [what, date, lunar, month] = GetParam();
  const Edition edition(date.year);
  EXPECT_EQ(nongli(date.month, date.day, edition), lunar);
  EXPECT_EQ(edition.month_name(lunar.month), month);
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, MendedMonth,
    testing::Values(
        MendedCase{"1906 三月 ends", {1906, 4, 23}, {3, 30}, u"三月"},
        MendedCase{"1906 四月 begins", {1906, 4, 24}, {4, 1}, u"四月"},
        MendedCase{"1906 四月 ends", {1906, 5, 22}, {4, 29}, u"四月"},
        MendedCase{"1906 闰四月 begins", {1906, 5, 23}, {5, 1}, u"闰四月"},
        MendedCase{"1933 闰五月 ends, 30 days long", {1933, 7, 22}, {6, 30}, u"闰五月"},
        MendedCase{"1933 六月 begins: new moon 00:03", {1933, 7, 23}, {7, 1}, u"六月"},
        MendedCase{"1933 六月 ends, 29 days long", {1933, 8, 20}, {7, 29}, u"六月"},
        MendedCase{"1933 七月 begins", {1933, 8, 21}, {8, 1}, u"七月"},
        MendedCase{"1954 十月 ends, 29 days long", {1954, 11, 24}, {10, 29}, u"十月"},
        MendedCase{"1954 十一月 begins: new moon 20:30", {1954, 11, 25}, {11, 1}, u"十一月"},
        MendedCase{"1954 十一月 ends, 30 days long", {1954, 12, 24}, {11, 30}, u"十一月"},
        MendedCase{"1954 十二月 begins", {1954, 12, 25}, {12, 1}, u"十二月"},
        MendedCase{"1956 十月 ends, 29 days long", {1956, 12, 1}, {10, 29}, u"十月"},
        MendedCase{"1956 十一月 begins: new moon 16:12", {1956, 12, 2}, {11, 1}, u"十一月"},
        MendedCase{"1956 十一月 reaches its 30th day", {1956, 12, 31}, {11, 30}, u"十一月"},
        MendedCase{"1978 七月 ends, 30 days long", {1978, 9, 2}, {7, 30}, u"七月"},
        MendedCase{"1978 八月 begins: new moon 00:09", {1978, 9, 3}, {8, 1}, u"八月"},
        MendedCase{"1978 八月 ends, 29 days long", {1978, 10, 1}, {8, 29}, u"八月"},
        MendedCase{"1978 九月 begins", {1978, 10, 2}, {9, 1}, u"九月"},
        MendedCase{"2057 八月 ends, 30 days long", {2057, 9, 28}, {8, 30}, u"八月"},
        MendedCase{"2057 九月 begins: new moon about 00:00:30", {2057, 9, 29}, {9, 1}, u"九月"},
        MendedCase{"2057 九月 ends, 29 days long", {2057, 10, 27}, {9, 29}, u"九月"},
        MendedCase{"2057 十月 begins", {2057, 10, 28}, {10, 1}, u"十月"}),
    date_name);

struct DoubtCase {
  const char* what;
  GregorianDate date;
  int month_in_doubt;
};

void PrintTo(const DoubtCase& c, std::ostream* os) { *os << c.what; }

class FirstDayInDoubt : public testing::TestWithParam<DoubtCase> {};

TEST_P(FirstDayInDoubt, CoversTheMonthAndTheDayBeforeIt) {
  const auto& [what, date, expected] = GetParam();
  const Edition edition(date.year);
  EXPECT_EQ(month_in_doubt(nongli(date.month, date.day, edition), edition), expected);
}

// Three first days fall within minutes of midnight, where the future ΔT decides the day.
INSTANTIATE_TEST_SUITE_P(
    NewMoonsAtMidnight, FirstDayInDoubt,
    testing::Values(DoubtCase{"2057 八月廿九", {2057, 9, 27}, 0},
                    DoubtCase{"2057 八月三十, the day before", {2057, 9, 28}, 9},
                    DoubtCase{"2057 九月初一", {2057, 9, 29}, 9},
                    DoubtCase{"2057 九月廿九, its last day", {2057, 10, 27}, 9},
                    DoubtCase{"2057 十月初一", {2057, 10, 28}, 0},
                    DoubtCase{"2089 七月廿九, the day before", {2089, 9, 3}, 8},
                    DoubtCase{"2089 八月初一", {2089, 9, 4}, 8},
                    DoubtCase{"2089 八月三十", {2089, 10, 3}, 8},
                    DoubtCase{"2097 六月廿八", {2097, 8, 5}, 0},
                    DoubtCase{"2097 六月廿九, the day before", {2097, 8, 6}, 7},
                    DoubtCase{"2097 七月初一", {2097, 8, 7}, 7},
                    DoubtCase{"2097 七月三十", {2097, 9, 5}, 7},
                    DoubtCase{"2097 八月初一", {2097, 9, 6}, 0},
                    DoubtCase{"1906 四月初一, settled by the calendar then", {1906, 4, 24}, 0},
                    DoubtCase{"2009 五月十八", {2009, 6, 10}, 0}),
    date_name);

TEST(FirstDayInDoubt, TheDoubleHourAt23AsksForTheNextDay) {
  const EntryFields entries{u"王小明", u"1990", u"6", u"15", u"9", Gender::male};
  const Edition edition(2057);
  EXPECT_EQ(cast(Horizon::double_hour, entries, {2057, 9, 27, 22}, edition).month_in_doubt, 0);
  EXPECT_EQ(cast(Horizon::double_hour, entries, {2057, 9, 27, 23}, edition).month_in_doubt, 9);
  EXPECT_EQ(cast(Horizon::day, entries, {2057, 9, 27, 23}, edition).month_in_doubt, 0);
  EXPECT_EQ(cast(Horizon::double_hour, entries, {2057, 10, 27, 23}, edition).month_in_doubt, 0);
  EXPECT_EQ(cast(Horizon::month, entries, {2057, 9, 29, 12}, edition).month_in_doubt, 9);
  // The year's reading takes no lunar day.
  EXPECT_EQ(cast(Horizon::year, entries, {2057, 9, 29, 12}, edition).month_in_doubt, 0);
}

struct SpanCase {
  int edition;
  GregorianDate date;
  bool inside;
};

class EditionSpan : public testing::TestWithParam<SpanCase> {};

TEST_P(EditionSpan, RunsFromNewYearTo31December) {
  const auto& [edition, date, inside] = GetParam();
  EXPECT_EQ(in_covered_span(date.year, date.month, date.day, Edition(edition)), inside);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EditionSpan,
    testing::Values(SpanCase{2026, {2026, 2, 16}, false}, SpanCase{2026, {2026, 2, 17}, true},
                    SpanCase{2026, {2026, 12, 31}, true}, SpanCase{2026, {2027, 1, 1}, false},
                    SpanCase{2026, {2025, 12, 31}, false}, SpanCase{2026, {2009, 6, 10}, false},
                    SpanCase{1901, {1901, 2, 18}, false}, SpanCase{1901, {1901, 2, 19}, true},
                    SpanCase{2099, {2099, 1, 20}, false}, SpanCase{2099, {2099, 1, 21}, true},
                    SpanCase{2099, {2099, 12, 31}, true}, SpanCase{2024, {2024, 2, 29}, true},
                    SpanCase{2026, {2026, 2, 29}, false}, SpanCase{2026, {2026, 4, 31}, false}),
    span_name);

struct StepCase {
  const char* what;
  int edition;
  int month;
  int day;
  LunarDay lunar;
  LunarDay at_23;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class EditionStep : public testing::TestWithParam<StepCase> {};

TEST_P(EditionStep, At23TakesTheNextDaysLunarDate) {
  const auto& c = GetParam();
  const Edition edition(c.edition);
  EXPECT_EQ(nongli(c.month, c.day, edition), c.lunar);
  EXPECT_EQ(zishi_step(c.month, c.day, 23, c.lunar, edition), c.at_23);
  EXPECT_EQ(zishi_step(c.month, c.day, 22, c.lunar, edition), c.lunar);
}

INSTANTIATE_TEST_SUITE_P(
    MonthEnds, EditionStep,
    testing::Values(
        StepCase{"2026: last day of 正月", 2026, 3, 18, {1, 30}, {2, 1}},
        StepCase{"2026: inside 十一月", 2026, 12, 12, {11, 4}, {11, 5}},
        StepCase{"2026: 31 December", 2026, 12, 31, {11, 23}, {11, 24}},
        StepCase{"2013: 31 December ends 十一月", 2013, 12, 31, {11, 29}, {12, 1}},
        StepCase{"1956: 31 December ends the mended 十一月", 1956, 12, 31, {11, 30}, {12, 1}},
        StepCase{"2099: 31 December", 2099, 12, 31, {12, 20}, {12, 21}}),
    step_name);

TEST(LunarDayName, NamesTheDaysOfTheMonth) {
  EXPECT_EQ(lunar_day_name(1), u"初一");
  EXPECT_EQ(lunar_day_name(10), u"初十");
  EXPECT_EQ(lunar_day_name(18), u"十八");
  EXPECT_EQ(lunar_day_name(20), u"二十");
  EXPECT_EQ(lunar_day_name(21), u"廿一");
  EXPECT_EQ(lunar_day_name(30), u"三十");
  EXPECT_EQ(lunar_day_name(0), u"");
  EXPECT_EQ(lunar_day_name(31), u"");
}

// Walks every day of every edition: consecutive days give consecutive lunar days, no day lies
// above 30, and no more months begin than the edition counts.
TEST(EveryEdition, ConsecutiveDaysGiveConsecutiveLunarDays) {
  for (int year = Edition::kFirstYear; year <= Edition::kLastYear; ++year) {
    const Edition edition(year);
    LunarDay previous{};
    for (const GregorianDate& d : dates_of(year)) {
      if (!in_covered_span(d.year, d.month, d.day, edition)) {
        ASSERT_EQ(previous, (LunarDay{})) << year << "-" << d.month << "-" << d.day;
        continue;
      }
      const LunarDay lunar = nongli(d.month, d.day, edition);
      const bool next_in_month = lunar.month == previous.month && lunar.day == previous.day + 1;
      const bool next_month = lunar.month == previous.month + 1 && lunar.day == 1 &&
                              (previous.day >= 29 || previous == LunarDay{});
      ASSERT_TRUE(next_in_month || next_month) << year << "-" << d.month << "-" << d.day;
      ASSERT_LE(lunar.day, 30);
      ASSERT_LE(lunar.month, edition.months_in_year());
      ASSERT_FALSE(edition.month_name(lunar.month).empty());
      previous = lunar;
    }
    EXPECT_EQ(previous.month, edition.months_in_year()) << year;
  }
}

// Every answer inside an edition's span is one of the readings; outside it, the coverage message.
// Answers are views of the constant texts, so a reading is known by where its text lies.
TEST(EveryEdition, EveryDayAndHourGivesAReadingInsideTheSpanOnly) {
  const std::unordered_set<const char16_t*> readings = [] {
    std::unordered_set<const char16_t*> texts;
    for (int code = 111; code <= 886; ++code)
      if (!yaoci(code).empty()) texts.insert(yaoci(code).data());
    return texts;
  }();
  ASSERT_EQ(readings.size(), 384u);
  // Stroke sums 0 to 23 in turn (王 has four strokes, 一 one, A none); sums 24 apart cast alike.
  std::vector<EntryFields> people;
  for (int n = 0; n < 24; ++n)
    people.push_back({u"A" + std::u16string(n / 4, u'王') + std::u16string(n % 4, u'一'), u"1990",
                      u"6", u"15", u"9", Gender::male});
  for (int year = Edition::kFirstYear; year <= Edition::kLastYear; ++year) {
    const Edition edition(year);
    std::vector<GregorianDate> dates = dates_of(year);
    dates.push_back({year + 1, 1, 1});
    for (std::size_t i = 0; i < dates.size(); ++i) {
      const GregorianDate& d = dates[i];
      const bool inside = in_covered_span(d.year, d.month, d.day, edition);
      for (int hour = 0; hour < 24; ++hour) {
        const EntryFields& entries = people[(i + static_cast<std::size_t>(hour + year)) % 24];
        for (auto horizon : {Horizon::year, Horizon::month, Horizon::day, Horizon::double_hour}) {
          const std::u16string_view text =
              forecast(horizon, entries, {d.year, d.month, d.day, hour}, edition);
          if (inside)
            ASSERT_TRUE(readings.count(text.data()))
                << year << "-" << d.month << "-" << d.day << " " << hour;
          else
            ASSERT_EQ(text, kCoverageMessage) << year << "-" << d.month << "-" << d.day;
        }
      }
    }
  }
}

TEST(EveryEdition, ADate2009OutsideAnotherEditionGetsTheCoverageMessage) {
  const EntryFields entries{u"王小明", u"1990", u"6", u"15", u"9", Gender::male};
  EXPECT_EQ(liuri(entries, {2009, 6, 10, 14}, Edition(2026)), kCoverageMessage);
  EXPECT_EQ(liuri(entries, {2026, 12, 12, 14}), kCoverageMessage);
  EXPECT_NE(liuri(entries, {2026, 12, 12, 14}, Edition(2026)), kCoverageMessage);
}

}  // namespace
}  // namespace qingwu
