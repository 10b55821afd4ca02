// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the four forecast commands, from entries and a present moment to the label's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/test_names.h"
#include "judgements/judgements.h"

namespace qingwu {
namespace {

// Each case named by what it is: 22_June_23_30.
constexpr auto what_name = [](const auto& info) {
  return test_names::of_text(std::string_view(info.param.what));
};

EntryFields person(std::u16string name) {
  return {std::move(name), u"1990", u"6", u"15", u"9", Gender::female};
}

// 王 has four strokes, 一 one and A none, so these names sum to 20 and to any n.
const std::u16string kSum20 = u"王王王王王";
std::u16string name_of_sum(int n) {
  return u"A" + std::u16string(n / 4, u'王') + std::u16string(n % 4, u'一');
}

constexpr Moment k10June14h{2009, 6, 10, 14};

TEST(Forecast, TodayForWangXiaomingIsTheTopLineOfBi) {
  const std::u16string_view text = liuri(person(u"王小明"), k10June14h);
  EXPECT_EQ(text, yaoci(686));
  EXPECT_TRUE(text.ends_with(u"【凶】。"));
}

struct CodeCase {
  const char* what;
  Horizon horizon;
  std::u16string name;
  Moment now;
  int code;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.what; }

class ForecastCode : public testing::TestWithParam<CodeCase> {};

TEST_P(ForecastCode, ShowsTheReadingOfTheCastCode) {
  const auto& c = GetParam();
  EXPECT_EQ(forecast(c.horizon, person(c.name), c.now), yaoci(c.code));
}

INSTANTIATE_TEST_SUITE_P(Sum20On10June, ForecastCode,
                         testing::Values(CodeCase{"year", Horizon::year, kSum20, k10June14h, 711},
                                         CodeCase{"month", Horizon::month, kSum20, k10June14h, 275},
                                         CodeCase{"day", Horizon::day, kSum20, k10June14h, 355},
                                         CodeCase{"double-hour", Horizon::double_hour, kSum20,
                                                  k10June14h, 555}),
                         what_name);

INSTANTIATE_TEST_SUITE_P(
    DoubleHourAt23, ForecastCode,
    testing::Values(CodeCase{"22 June 23:30", Horizon::double_hour, kSum20, {2009, 6, 22, 23}, 566},
                    CodeCase{"10 June 23:00", Horizon::double_hour, kSum20, {2009, 6, 10, 23}, 675},
                    CodeCase{
                        "31 December 23:00", Horizon::double_hour, kSum20, {2009, 12, 31, 23}, 344},
                    // the month and day forecasts keep the Gregorian date's lunar day at 23:00
                    CodeCase{"day at 23:00", Horizon::day, kSum20, {2009, 6, 10, 23}, 355},
                    CodeCase{"month at 23:00", Horizon::month, kSum20, {2009, 6, 22, 23}, 275}),
    what_name);

INSTANTIATE_TEST_SUITE_P(
    OtherSums, ForecastCode,
    testing::Values(
        CodeCase{"sum 0, year", Horizon::year, u"Li Ming", k10June14h, 355},
        CodeCase{"sum 44, year", Horizon::year, name_of_sum(20) + name_of_sum(24), k10June14h, 711},
        CodeCase{"sum 18, eighth month", Horizon::month, name_of_sum(18), {2009, 8, 25, 10}, 886},
        CodeCase{"sum 15, day", Horizon::day, u"王小明", k10June14h, 686}),
    what_name);

class EveryCommand : public testing::TestWithParam<Horizon> {};

std::string horizon_name(const testing::TestParamInfo<Horizon>& info) {
  constexpr const char* kNames[] = {"year", "month", "day", "double_hour"};
  return kNames[static_cast<int>(info.param)];
}

TEST_P(EveryCommand, AnswersOutsideTheSpanWithTheCoverageMessage) {
  for (Moment now : {Moment{2009, 1, 25, 12}, Moment{2009, 1, 25, 23}, Moment{2009, 1, 1, 0},
                     Moment{2008, 12, 31, 23}, Moment{2010, 1, 1, 0}, Moment{2010, 6, 10, 14},
                     Moment{2026, 12, 12, 20}})
    EXPECT_EQ(forecast(GetParam(), person(u"王小明"), now), kCoverageMessage)
        << now.year << "-" << now.month << "-" << now.day;
}

TEST_P(EveryCommand, GivesAReadingFromTheSpansFirstDay) {
  const std::u16string_view text = forecast(GetParam(), person(u"王小明"), {2009, 1, 26, 0});
  EXPECT_NE(text, kCoverageMessage);
  EXPECT_FALSE(text.empty());
}

TEST_P(EveryCommand, ShowsTheEntryCheckBeforeTheCoverage) {
  EntryFields entries = person(u"王小明");
  entries.gender = Gender::none;
  EXPECT_EQ(forecast(GetParam(), entries, {2010, 6, 10, 14}), u"请选择性别!");
  EXPECT_EQ(forecast(GetParam(), entries, k10June14h), u"请选择性别!");
}

TEST_P(EveryCommand, IgnoresBirthDataAndGenderOnceTheyPass) {
  const EntryFields a{u"李娜", u"1889", u"1", u"1", u"0.5", Gender::male};
  const EntryFields b{u"李娜", u"2010", u"12", u"31", u"23", Gender::female};
  for (int hour : {0, 11, 23})
    EXPECT_EQ(forecast(GetParam(), a, {2009, 9, 9, hour}),
              forecast(GetParam(), b, {2009, 9, 9, hour}));
}

TEST_P(EveryCommand, TakesAMomentWithAnImpossibleHourAsOutsideTheSpan) {
  EXPECT_EQ(forecast(GetParam(), person(u"王小明"), {2009, 6, 10, 24}), kCoverageMessage);
  EXPECT_EQ(forecast(GetParam(), person(u"王小明"), {2009, 6, 10, -1}), kCoverageMessage);
}

TEST_P(EveryCommand, CastsAKeyAtEveryHourOfTheSpanForEveryStrokeSum) {
  constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int n = 0; n < 24; ++n) {  // stroke sums 24 apart cast the same codes
    const EntryFields entries = person(name_of_sum(n));
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= kLengths[month - 1]; ++day)
        for (int hour = 0; hour < 24; ++hour) {
          const Moment now{2009, month, day, hour};
          const std::u16string_view text = forecast(GetParam(), entries, now);
          if (!in_covered_span(2009, month, day)) {
            ASSERT_EQ(text, kCoverageMessage);
          } else {
            ASSERT_FALSE(text.empty()) << n << " " << month << "/" << day << " " << hour;
            ASSERT_NE(text, kCoverageMessage);
          }
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Horizons, EveryCommand,
                         testing::Values(Horizon::year, Horizon::month, Horizon::day,
                                         Horizon::double_hour),
                         horizon_name);

TEST(Forecast, NamedCommandsAnswerForTheirHorizons) {
  const EntryFields e = person(kSum20);
  EXPECT_EQ(liunian(e, k10June14h), yaoci(711));
  EXPECT_EQ(liuyue(e, k10June14h), yaoci(275));
  EXPECT_EQ(liuri(e, k10June14h), yaoci(355));
  EXPECT_EQ(liushi(e, k10June14h), yaoci(555));
}

TEST(Forecast, StrokeSumsThatDiffer24CastTheSameReadings) {
  for (Horizon h : {Horizon::year, Horizon::month, Horizon::day, Horizon::double_hour})
    EXPECT_EQ(forecast(h, person(u"王小明"), {2009, 3, 3, 3}),
              forecast(h, person(u"王小明" + name_of_sum(24)), {2009, 3, 3, 3}));
}

TEST(Explain, TellsHowTodaysReadingForWangXiaomingWasCast) {
  const EntryFields entries = person(u"王小明");
  const ForecastDetails d = explain(Horizon::day, entries, k10June14h);
  EXPECT_EQ(d.casting.outcome, Outcome::reading);
  EXPECT_EQ(d.casting.text, yaoci(686));
  EXPECT_EQ(d.casting.strokes, 15);
  ASSERT_EQ(d.characters.size(), 3u);
  EXPECT_EQ(d.characters[0].character, u"王");
  EXPECT_EQ(d.characters[0].strokes, 4);
  EXPECT_EQ(d.characters[1].strokes, 3);
  EXPECT_EQ(d.characters[2].strokes, 8);
  EXPECT_EQ(d.casting.lunar, (LunarDay{5, 18}));
  EXPECT_EQ(d.casting.base, 30);
  EXPECT_EQ(d.casting.added, 18);
  EXPECT_EQ(d.casting.code, (GuaCode{6, 8, 6}));
  EXPECT_EQ(d.casting.double_hour, 0);
  EXPECT_FALSE(d.more_characters);
  EXPECT_FALSE(d.some_uncounted);
}

TEST(Explain, GivesTheTermsOfEachHorizonsBaseSum) {
  const struct {
    Horizon horizon;
    std::vector<std::int64_t> terms;
  } cases[] = {{Horizon::year, {15, 27}},
               {Horizon::month, {15, 22}},
               {Horizon::day, {15, 5, 10}},
               {Horizon::double_hour, {15, 5, 18, 2}}};
  for (const auto& c : cases) {
    const Casting casting = explain(c.horizon, person(u"王小明"), k10June14h).casting;
    const SumTerms& terms = casting.base_terms;
    EXPECT_EQ(std::vector<std::int64_t>(terms.values.begin(), terms.values.begin() + terms.count),
              c.terms);
    EXPECT_EQ(casting.base, terms.total());
  }
}

TEST(Explain, TellsWhatAPlumBlossomReaderLooksFor) {
  const Casting c = explain(Horizon::day, person(u"王小明"), k10June14h).casting;
  EXPECT_EQ(c.statement, u"比之无首，凶。");
  ASSERT_NE(c.changed, nullptr);
  EXPECT_EQ(c.changed->name, u"观");
  ASSERT_NE(c.nuclear, nullptr);
  EXPECT_EQ(c.nuclear->name, u"剥");
  EXPECT_EQ(c.ti_yong, (TiYong{8, 6, Relation::ti_ke_yong}));
}

TEST(Explain, KeepsNoMoreOfALongNameThanIsShown) {
  // a mis-pasted page: a million characters, the last one outside the stroke table
  const std::u16string name = std::u16string(999'999, u'王') + u'A';
  const ForecastDetails d = explain(Horizon::day, person(name), k10June14h);
  EXPECT_EQ(d.characters.size(), kShownCharacters);
  EXPECT_EQ(d.characters.back().character, u"王");
  EXPECT_TRUE(d.more_characters);
  EXPECT_TRUE(d.some_uncounted);
  EXPECT_EQ(d.casting.strokes, 4 * 999'999);
}

TEST(Explain, TellsWhetherMoreFollowsTheShownCharacters) {
  const std::u16string pair = u"😀";
  struct {
    std::u16string name;
    std::size_t shown;
    bool more;
  } cases[] = {{std::u16string(16, u'王'), 16, false},
               {std::u16string(17, u'王'), 16, true},
               {std::u16string(15, u'王') + pair, 16, false},
               {std::u16string(16, u'王') + pair, 16, true}};
  for (const auto& c : cases) {
    const ForecastDetails d = explain(Horizon::year, person(c.name), k10June14h);
    EXPECT_EQ(d.characters.size(), c.shown) << c.name.size();
    EXPECT_EQ(d.more_characters, c.more) << c.name.size();
  }
}

TEST(Explain, CountsCharactersOutsideTheTableAsZero) {
  const ForecastDetails d = explain(Horizon::year, person(u"張偉"), k10June14h);
  EXPECT_EQ(d.casting.strokes, 0);
  ASSERT_EQ(d.characters.size(), 2u);
  EXPECT_EQ(d.characters[0].character, u"張");
  EXPECT_EQ(d.characters[0].strokes, 0);
  EXPECT_EQ(d.characters[1].character, u"偉");
  EXPECT_EQ(d.characters[1].strokes, 0);
  EXPECT_TRUE(d.some_uncounted);
  EXPECT_EQ(d.casting.code, qigua(27, 2));
}

TEST(Explain, KeepsASurrogatePairAsOneCharacter) {
  const ForecastDetails d = explain(Horizon::year, person(u"王\U0001F600\xD800"), k10June14h);
  ASSERT_EQ(d.characters.size(), 3u);
  EXPECT_EQ(d.characters[1].character, u"\U0001F600");
  EXPECT_EQ(d.characters[1].strokes, 0);
  EXPECT_EQ(d.characters[2].character.size(), 1u);  // a lone half stands by itself
  EXPECT_EQ(d.casting.strokes, 4);
}

TEST(Explain, At2330TheDoubleHourTakesTheNextDay) {
  const ForecastDetails d = explain(Horizon::double_hour, person(kSum20), {2009, 6, 22, 23});
  EXPECT_EQ(d.casting.lunar, (LunarDay{5, 30}));
  EXPECT_TRUE(d.casting.next_day);
  EXPECT_EQ(d.casting.stepped, (LunarDay{6, 1}));
  EXPECT_EQ(d.casting.double_hour, 1);
  EXPECT_EQ(d.casting.base, 29);
  EXPECT_EQ(d.casting.code.number(), 566);
}

TEST(Explain, At2200TheDoubleHourKeepsTheDay) {
  const ForecastDetails d = explain(Horizon::double_hour, person(kSum20), {2009, 6, 22, 22});
  EXPECT_FALSE(d.casting.next_day);
  EXPECT_EQ(d.casting.stepped, (LunarDay{5, 30}));
  EXPECT_EQ(d.casting.double_hour, 12);
}

TEST(Explain, HasNoDetailsForACheckMessage) {
  EntryFields entries = person(u"王小明");
  entries.birth_hour = u"0";
  const ForecastDetails d = explain(Horizon::day, entries, k10June14h);
  EXPECT_EQ(d.casting.outcome, Outcome::check_failed);
  EXPECT_EQ(d.casting.text, u"出生时刻不能为空，请完整填写！");
  EXPECT_TRUE(d.characters.empty());
}

TEST(Explain, MarksTheCoverageMessage) {
  const ForecastDetails d = explain(Horizon::day, person(u"王小明"), {2026, 12, 12, 14});
  EXPECT_EQ(d.casting.outcome, Outcome::outside_span);
  EXPECT_EQ(d.casting.text, kCoverageMessage);
}

}  // namespace
}  // namespace qingwu
