// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the true solar time: the conversion and the equation of time against the ephemeris, the
// date crossed at either side of the world, longitudes read from text and the built-in places.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/solar_time_samples.h"
#include "engine/test_names.h"

namespace qingwu {
namespace {

// Each case named by its place in the list and its text: 7_87_U00B0_37_U2032.
constexpr auto text_name = [](const auto& info) {
  return std::to_string(info.index) + "_" + test_names::of_text(info.param.text);
};
constexpr auto typed_name = [](const auto& info) {
  return std::to_string(info.index) + "_" + test_names::of_text(info.param.typed);
};

constexpr double kTolerance = 5;  // seconds: Meeus's formula against the ephemeris

// Seconds since 1970-01-01 00:00 of a civil date and time, by the standard library's calendar.
std::int64_t seconds_of(const DateTime& t) {
  using namespace std::chrono;
  const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                     std::chrono::day{static_cast<unsigned>(t.day)}};
  return std::int64_t{day.time_since_epoch().count()} * 86400 + t.hour * 3600 + t.minute * 60 +
         t.second;
}

bool is_valid(const DateTime& t) {
  using namespace std::chrono;
  const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)},
                            day{static_cast<unsigned>(t.day)}};
  return date.ok() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
         t.second >= 0 && t.second < 60;
}

// From -43200 to 43200: how far `a` runs ahead of `b`, both seconds of a day, across midnight.
double difference_in_day(double a, double b) { return std::remainder(a - b, 86400.0); }

TEST(SolarTime, AgreesWithTheEphemerisAtEverySample) {
  double largest = 0;
  for (const detail::SolarTimeSample& sample : detail::kSolarTimeSamples) {
    SCOPED_TRACE(testing::Message() << sample.unix_seconds << " s at " << sample.longitude << "°");
    const SolarTime got = true_solar_time(sample.unix_seconds, sample.longitude);
    ASSERT_TRUE(is_valid(got.solar));
    const std::int64_t solar = seconds_of(got.solar);
    const double off = difference_in_day(static_cast<double>(solar % 86400), sample.solar_seconds);
    EXPECT_LE(std::abs(off), kTolerance);
    // The date too: the solar time lies within the equation of time of the mean local time.
    const double mean_local = static_cast<double>(sample.unix_seconds) + sample.longitude * 240;
    EXPECT_LE(std::abs(static_cast<double>(solar) - mean_local), 17 * 60);
    largest = std::max(largest, std::abs(off));
  }
  RecordProperty("largest_difference_seconds", std::to_string(largest));
}

TEST(EquationOfTime, AgreesWithTheEphemerisAtEverySample) {
  for (const detail::SolarTimeSample& sample : detail::kSolarTimeSamples) {
    // The ephemeris's equation of time: its solar time minus the mean local time.
    const double mean_local = static_cast<double>(sample.unix_seconds) + sample.longitude * 240;
    const double expected = difference_in_day(sample.solar_seconds, std::fmod(mean_local, 86400.0));
    EXPECT_NEAR(equation_of_time(sample.unix_seconds), expected, kTolerance)
        << sample.unix_seconds << " s";
  }
}

TEST(EquationOfTime, StaysWithinItsYearlyRange) {
  // Sampled every 6 hours through 2026: −14¼ minutes in February to +16½ in November.
  const std::int64_t start = 1767225600;  // 2026-01-01 00:00 UTC
  double low = 0;
  double high = 0;
  for (std::int64_t t = start; t < start + 365 * 86400; t += 6 * 3600) {
    low = std::min(low, equation_of_time(t));
    high = std::max(high, equation_of_time(t));
  }
  EXPECT_NEAR(low, -14 * 60 - 15, 15);
  EXPECT_NEAR(high, 16 * 60 + 27, 15);
}

struct Case {
  const char* what;
  std::int64_t unix_seconds;
  double longitude;
  DateTime beijing;
  std::int64_t longitude_seconds;
  std::int64_t equation_seconds;  // from the ephemeris, rounded
  DateTime solar;                 // from the ephemeris, to the second
};

class Conversion : public testing::TestWithParam<Case> {};

TEST_P(Conversion, GivesTheSolarDateAndTime) {
  const Case& c = GetParam();
  const SolarTime got = true_solar_time(c.unix_seconds, c.longitude);
  EXPECT_EQ(got.beijing, c.beijing);
  EXPECT_EQ(got.longitude_seconds, c.longitude_seconds);
  EXPECT_NEAR(static_cast<double>(got.equation_seconds), static_cast<double>(c.equation_seconds),
              kTolerance);
  EXPECT_NEAR(static_cast<double>(seconds_of(got.solar)), static_cast<double>(seconds_of(c.solar)),
              kTolerance);
  // The date itself, which a few seconds cannot move in these cases.
  EXPECT_EQ(got.solar.year, c.solar.year);
  EXPECT_EQ(got.solar.month, c.solar.month);
  EXPECT_EQ(got.solar.day, c.solar.day);
  // The solar time is the Beijing time moved by the two corrections, to a second.
  EXPECT_NEAR(static_cast<double>(seconds_of(got.solar) - seconds_of(got.beijing)),
              static_cast<double>(got.longitude_seconds + got.equation_seconds), 1.0);
}

const Case kCases[] = {
    // Shenyang, 123°23′: the Sun half an hour ahead of Beijing's clock in November, and the two
    // corrections all but cancelling in February.
    {"shenyang_november",
     1793678400,
     123 + 23 / 60.0,
     {2026, 11, 3, 12, 0, 0},
     812,
     987,
     {2026, 11, 3, 12, 29, 58}},
    {"shenyang_february",
     1770782400,
     123 + 23 / 60.0,
     {2026, 2, 11, 12, 0, 0},
     812,
     -851,
     {2026, 2, 11, 11, 59, 21}},
    // Urumqi: more than two hours behind Beijing time.
    {"urumqi", 1782014400, 87.6, {2026, 6, 21, 12, 0, 0}, -7776, -105, {2026, 6, 21, 9, 48, 39}},
    // Kashgar an hour after Beijing's midnight of New Year: still the old year's evening.
    {"kashgar_new_year",
     1767200400,
     75.98675,
     {2026, 1, 1, 1, 0, 0},
     -10563,
     -192,
     {2025, 12, 31, 22, 0, 45}},
    // West, late in the universal evening: Beijing is already in the next day, the place is not.
    {"new_york_evening",
     1773185400,
     -74.0,
     {2026, 3, 11, 7, 30, 0},
     -46560,
     -606,
     {2026, 3, 10, 18, 23, 54}},
    {"honolulu",
     1782874800,
     -157.85833,
     {2026, 7, 1, 11, 0, 0},
     -66686,
     -229,
     {2026, 6, 30, 16, 24, 44}},
    {"date_line_west",
     1798758000,
     -179.9,
     {2027, 1, 1, 7, 0, 0},
     -71976,
     -191,
     {2026, 12, 31, 10, 57, 12}},
    // East, early in the universal morning or late in its evening: the place is a day ahead.
    {"auckland_new_year",
     1798720200,
     174.76349,
     {2026, 12, 31, 20, 30, 0},
     13143,
     -179,
     {2027, 1, 1, 0, 6, 4}},
    {"leap_day_east",
     1835388000,
     150.0,
     {2028, 2, 29, 6, 0, 0},
     7200,
     -751,
     {2028, 2, 29, 7, 47, 29}},
    // The ends of the range: before 1970, and the last second of 2099.
    {"greenwich_1901",
     -2177452790,
     0.0,
     {1901, 1, 1, 8, 0, 10},
     -28800,
     -200,
     {1900, 12, 31, 23, 56, 50}},
    {"beijing_2099", 4102444799, 120.0, {2100, 1, 1, 7, 59, 59}, 0, -191, {2100, 1, 1, 7, 56, 48}},
};

INSTANTIATE_TEST_SUITE_P(Places, Conversion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.what; });

// A longitude outside -180..180, NaN or an infinity breaks the precondition, which builds with
// assertions stop at rather than cast a number out of its integer's range.
TEST(SolarTimeDeathTest, RefusesALongitudeThatIsNoLongitude) {
#ifdef NDEBUG
  GTEST_SKIP() << "built without assertions";
#else
  for (const double longitude : {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), -1e300, 180.5}) {
    EXPECT_DEATH(true_solar_time(0, longitude), "longitude") << longitude;
  }
#endif
}

TEST(SolarTime, SumsTheCorrectionsBeforeTakingTheWholeSecond) {
  // 120.001° is 0.24 s ahead of 120°: rounded alone it would vanish, summed it may not.
  for (std::int64_t t = 1767225600; t < 1767225600 + 86400; t += 997) {
    const double exact = 28800 + 0.24 + equation_of_time(t);
    const SolarTime got = true_solar_time(t, 120.001);
    EXPECT_EQ(seconds_of(got.solar) - t, static_cast<std::int64_t>(std::floor(exact))) << t;
  }
}

struct Reading {
  std::u16string_view text;
  std::optional<double> degrees;
};

class ReadLongitude : public testing::TestWithParam<Reading> {};

TEST_P(ReadLongitude, ReadsOrRefuses) {
  const std::optional<double> got = read_longitude(GetParam().text);
  const std::optional<double> expected = GetParam().degrees;
  ASSERT_EQ(got.has_value(), expected.has_value());
  if (expected) {
    EXPECT_NEAR(*got, *expected, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ReadLongitude,
    testing::Values(
        Reading{u"87.6", 87.6}, Reading{u"-74.0", -74.0}, Reading{u"+121.5", 121.5},
        Reading{u"\u221274", -74.0}, Reading{u"0", 0.0}, Reading{u"180", 180.0},
        Reading{u"-180", -180.0}, Reading{u"87°37′", 87 + 37 / 60.0},
        Reading{u"87°37'", 87 + 37 / 60.0}, Reading{u"87:37", 87 + 37 / 60.0},
        Reading{u"87°37′12″", 87 + 37 / 60.0 + 12 / 3600.0},
        Reading{u"87°37'12\"", 87 + 37 / 60.0 + 12 / 3600.0},
        Reading{u"87:37:12", 87 + 37 / 60.0 + 12 / 3600.0}, Reading{u"87:37.5", 87 + 37.5 / 60.0},
        Reading{u"87°", 87.0}, Reading{u"87.6°", 87.6}, Reading{u"87度37分", 87 + 37 / 60.0},
        Reading{u"87.6E", 87.6}, Reading{u"87.6 e", 87.6}, Reading{u"E87.6", 87.6},
        Reading{u"74.0W", -74.0}, Reading{u"W 74", -74.0}, Reading{u"73°59′W", -(73 + 59 / 60.0)},
        Reading{u"东经87.6", 87.6}, Reading{u"东经 87°37′", 87 + 37 / 60.0},
        Reading{u"西经74", -74.0}, Reading{u"西經74", -74.0}, Reading{u"  87.6  ", 87.6},
        Reading{u"８７．６", 87.6}, Reading{u"－７４", -74.0},
        Reading{u"\u3000東經８７°３７′", 87 + 37 / 60.0},
        // Blanks between the parts, and a point with nothing after it.
        Reading{u"87 °37", 87 + 37 / 60.0}, Reading{u"87° 37 ′", 87 + 37 / 60.0},
        Reading{u"87 :37", 87 + 37 / 60.0}, Reading{u"87 : 37 : 12", 87 + 37 / 60.0 + 12 / 3600.0},
        Reading{u"87° 37′ 12 ″", 87 + 37 / 60.0 + 12 / 3600.0}, Reading{u"87.", 87.0},
        Reading{u"087", 87.0}, Reading{u"87.°", 87.0}),
    text_name);

INSTANTIATE_TEST_SUITE_P(
    Refused, ReadLongitude,
    testing::Values(Reading{u"", {}}, Reading{u"   ", {}}, Reading{u"abc", {}},
                    Reading{u"87.6x", {}}, Reading{u"180.5", {}}, Reading{u"-180.01", {}},
                    Reading{u"181", {}}, Reading{u"1000", {}}, Reading{u"87°60′", {}},
                    Reading{u"87:60", {}}, Reading{u"87:37:60", {}}, Reading{u"87:", {}},
                    Reading{u"87:37:", {}}, Reading{u"87.5:30", {}}, Reading{u"87.6°37′", {}},
                    Reading{u"87°37 12", {}}, Reading{u"-74W", {}}, Reading{u"+87E", {}},
                    Reading{u"W-74", {}}, Reading{u"西经-74", {}}, Reading{u"东经87W", {}},
                    Reading{u"E87E", {}}, Reading{u"--74", {}}, Reading{u"87 6", {}},
                    Reading{u".5", {}}, Reading{u"1e2", {}}, Reading{u"N40", {}},
                    Reading{u"87 .6", {}}, Reading{u"87.°37′", {}}, Reading{u"87 ° 37 12", {}}),
    text_name);

struct Lookup {
  std::u16string_view text;
  std::u16string_view name;  // empty: no place
};

class FindPlace : public testing::TestWithParam<Lookup> {};

TEST_P(FindPlace, FindsThePlaceByAnyOfItsNames) {
  const Place* got = find_place(GetParam().text);
  if (GetParam().name.empty()) {
    EXPECT_EQ(got, nullptr);
  } else {
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->name == GetParam().name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, FindPlace,
    testing::Values(Lookup{u"乌鲁木齐", u"乌鲁木齐"}, Lookup{u"烏魯木齊", u"乌鲁木齐"},
                    Lookup{u"Urumqi", u"乌鲁木齐"}, Lookup{u"wu lu mu qi", u"乌鲁木齐"},
                    Lookup{u"Wulumuqi", u"乌鲁木齐"}, Lookup{u"WULUMUQI", u"乌鲁木齐"},
                    Lookup{u"new york", u"纽约"}, Lookup{u"NewYork", u"纽约"},
                    Lookup{u"纽约", u"纽约"}, Lookup{u"紐約", u"纽约"}, Lookup{u"台北", u"台北"},
                    Lookup{u"臺北", u"台北"}, Lookup{u"Taibei", u"台北"}, Lookup{u"xian", u"西安"},
                    Lookup{u"Xi'an", u"西安"}, Lookup{u"Hohhot", u"呼和浩特"},
                    Lookup{u"Huhehaote", u"呼和浩特"}, Lookup{u"Kuala-Lumpur", u"吉隆坡"},
                    Lookup{u"沈阳", u"沈阳"}, Lookup{u"瀋陽", u"沈阳"},
                    Lookup{u"hong kong", u"香港"}, Lookup{u"Xianggang", u"香港"},
                    Lookup{u"macau", u"澳门"}, Lookup{u"Gaoxiong", u"高雄"},
                    Lookup{u"kashgar", u"喀什"}, Lookup{u"Kashi", u"喀什"},
                    Lookup{u"hotan", u"和田"}, Lookup{u"xi an", u"西安"}, Lookup{u"Xi’an", u"西安"},
                    Lookup{u" 北京", u"北京"}, Lookup{u"\u3000北京\t", u"北京"},
                    Lookup{u"  Urumqi ", u"乌鲁木齐"}),
    text_name);

INSTANTIATE_TEST_SUITE_P(Misses, FindPlace,
                         testing::Values(Lookup{u"", u""}, Lookup{u" ", u""},
                                         Lookup{u"Atlantis", u""}, Lookup{u"乌鲁", u""},
                                         Lookup{u"New", u""}, Lookup{u"北 京", u""}),
                         text_name);

struct Match {
  std::u16string_view typed;
  std::u16string_view place;
  bool matches;
};

class PlaceMatches : public testing::TestWithParam<Match> {};

TEST_P(PlaceMatches, HoldsWhatIsTypedAsFindPlaceFoldsIt) {
  const Place* place = find_place(GetParam().place);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place_matches(*place, GetParam().typed), GetParam().matches);
  // A place outside the list, whose names are folded on the call, matches as the listed one.
  const Place copy = *place;
  EXPECT_EQ(place_matches(copy, GetParam().typed), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PlaceMatches,
    testing::Values(Match{u"xian", u"西安", true}, Match{u"xi an", u"西安", true},
                    Match{u"XI'A", u"西安", true}, Match{u"xi’an", u"西安", true},
                    Match{u"xian", u"香港", true}, Match{u"xian", u"北京", false},
                    Match{u"hongk", u"香港", true}, Match{u"Kong", u"香港", true},
                    Match{u"wu-lu", u"乌鲁木齐", true}, Match{u"乌鲁", u"乌鲁木齐", true},
                    Match{u"烏魯", u"乌鲁木齐", true}, Match{u" 木齐 ", u"乌鲁木齐", true},
                    Match{u"乌 鲁", u"乌鲁木齐", false}, Match{u"", u"北京", true},
                    Match{u" \u3000", u"北京", true}, Match{u"-", u"北京", false},
                    Match{u"york", u"纽约", true}, Match{u"newyorkcity", u"纽约", false}),
    typed_name);

TEST(Places, HoldTheCapitalsAndTheCitiesAbroad) {
  const char16_t* const kRequired[] = {
      u"北京",   u"天津",   u"上海", u"重庆",   u"石家庄", u"太原",   u"呼和浩特", u"沈阳",
      u"长春",   u"哈尔滨", u"南京", u"杭州",   u"合肥",   u"福州",   u"南昌",     u"济南",
      u"郑州",   u"武汉",   u"长沙", u"广州",   u"南宁",   u"海口",   u"成都",     u"贵阳",
      u"昆明",   u"拉萨",   u"西安", u"兰州",   u"西宁",   u"银川",   u"乌鲁木齐", u"香港",
      u"澳门",   u"台北",   u"高雄", u"喀什",   u"和田",   u"新加坡", u"吉隆坡",   u"曼谷",
      u"东京",   u"首尔",   u"悉尼", u"墨尔本", u"奥克兰", u"温哥华", u"多伦多",   u"纽约",
      u"旧金山", u"洛杉矶", u"伦敦", u"巴黎"};
  for (const char16_t* name : kRequired) EXPECT_NE(find_place(name), nullptr);
}

TEST(Places, HaveTheirNamesAndCoordinates) {
  std::set<std::u16string_view> names;
  for (const Place& place : places()) {
    EXPECT_FALSE(place.name.empty());
    EXPECT_FALSE(place.traditional.empty());
    EXPECT_FALSE(place.english.empty());
    EXPECT_TRUE(names.insert(place.name).second);
    EXPECT_GE(place.longitude, -180);
    EXPECT_LE(place.longitude, 180);
    EXPECT_GE(place.latitude, -90);
    EXPECT_LE(place.latitude, 90);
    // Each place found by each of its names as the list holds it.
    EXPECT_EQ(find_place(place.name), &place);
    EXPECT_EQ(find_place(place.traditional), &place);
    EXPECT_EQ(find_place(place.english), &place);
    if (!place.pinyin.empty()) {
      EXPECT_EQ(find_place(place.pinyin), &place);
    }
  }
}

TEST(Places, LieWhereTheyAre) {
  // Rough positions known independently of the data set the table is made from.
  struct Known {
    std::u16string_view name;
    double longitude;
    double latitude;
  };
  const Known kKnown[] = {{u"北京", 116.4, 39.9},    {u"乌鲁木齐", 87.6, 43.8},
                          {u"沈阳", 123.4, 41.8},    {u"纽约", -74.0, 40.7},
                          {u"伦敦", -0.1, 51.5},     {u"悉尼", 151.2, -33.9},
                          {u"奥克兰", 174.8, -36.8}, {u"檀香山", -157.9, 21.3}};
  for (const Known& known : kKnown) {
    const Place* place = find_place(known.name);
    ASSERT_NE(place, nullptr);
    EXPECT_NEAR(place->longitude, known.longitude, 0.1);
    EXPECT_NEAR(place->latitude, known.latitude, 0.1);
  }
}

}  // namespace
}  // namespace qingwu
