// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the entry checks: which message a record gets, and that a valid one passes.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/test_names.h"

namespace qingwu {
namespace {

// Each case named by what it is: year_0_and_month_13.
constexpr auto what_name = [](const auto& info) {
  return test_names::of_text(std::string_view(info.param.what));
};

EntryFields valid_entries() { return {u"王小明", u"1990", u"6", u"15", u"9", Gender::male}; }

struct CheckCase {
  const char* what;
  EntryFields entries;
  std::u16string message;  // empty when the record passes
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

EntryFields with(std::u16string EntryFields::*field, std::u16string text) {
  EntryFields e = valid_entries();
  e.*field = std::move(text);
  return e;
}

EntryFields with_gender(Gender g) {
  EntryFields e = valid_entries();
  e.gender = g;
  return e;
}

class EntryChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(EntryChecks, GiveTheMessageOfTheLastFailingCheck) {
  const auto message = jiaoyan(GetParam().entries);
  if (GetParam().message.empty()) {
    EXPECT_FALSE(message.has_value());
  } else {
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(std::u16string(*message), GetParam().message);
  }
}

const std::u16string kName = u"姓名不能为空，请完整填写！";
const std::u16string kYearEmpty = u"出生年份不能为空，请完整填写！！";
const std::u16string kYear = u"请正确填写出生年份！";
const std::u16string kMonthEmpty = u"出生月份不能为空，请完整填写！";
const std::u16string kMonth = u"请正确填写出生月份！";
const std::u16string kDayEmpty = u"出生日期不能为空，请完整填写！";
const std::u16string kDay = u"请正确填写出生日期！";
const std::u16string kHourEmpty = u"出生时刻不能为空，请完整填写！";
const std::u16string kHour = u"请正确填写出生时刻！";
const std::u16string kGender = u"请选择性别!";

INSTANTIATE_TEST_SUITE_P(
    Bounds, EntryChecks,
    testing::Values(CheckCase{"valid", valid_entries(), u""},
                    CheckCase{"year 1889", with(&EntryFields::birth_year, u"1889"), u""},
                    CheckCase{"year 2010", with(&EntryFields::birth_year, u"2010"), u""},
                    CheckCase{"year 1888", with(&EntryFields::birth_year, u"1888"), kYear},
                    CheckCase{"year 2011", with(&EntryFields::birth_year, u"2011"), kYear},
                    CheckCase{"year 1888.5", with(&EntryFields::birth_year, u"1888.5"), kYear},
                    CheckCase{"year 2010.5", with(&EntryFields::birth_year, u"2010.5"), kYear},
                    CheckCase{"year 1889.5", with(&EntryFields::birth_year, u"1889.5"), u""},
                    CheckCase{"month 1", with(&EntryFields::birth_month, u"1"), u""},
                    CheckCase{"month 12", with(&EntryFields::birth_month, u"12"), u""},
                    CheckCase{"month 13", with(&EntryFields::birth_month, u"13"), kMonth},
                    CheckCase{"month 0.5", with(&EntryFields::birth_month, u"0.5"), kMonth},
                    CheckCase{"day 31", with(&EntryFields::birth_day, u"31"), u""},
                    CheckCase{"day 32", with(&EntryFields::birth_day, u"32"), kDay},
                    CheckCase{"hour 23", with(&EntryFields::birth_hour, u"23"), u""},
                    CheckCase{"hour 23.99", with(&EntryFields::birth_hour, u"23.99"), u""},
                    CheckCase{"hour 24", with(&EntryFields::birth_hour, u"24"), kHour},
                    CheckCase{"hour 0", with(&EntryFields::birth_hour, u"0"), kHourEmpty},
                    CheckCase{"hour 0.5", with(&EntryFields::birth_hour, u"0.5"), u""},
                    CheckCase{"hour -1", with(&EntryFields::birth_hour, u"-1"), kHour},
                    CheckCase{"31 February",
                              [] {
                                auto e = with(&EntryFields::birth_month, u"2");
                                e.birth_day = u"31";
                                return e;
                              }(),
                              u""}),
    what_name);

INSTANTIATE_TEST_SUITE_P(
    MissingEntries, EntryChecks,
    testing::Values(CheckCase{"empty name", with(&EntryFields::name, u""), kName},
                    CheckCase{"name of blanks", with(&EntryFields::name, u"   "), u""},
                    CheckCase{"no gender", with_gender(Gender::none), kGender},
                    CheckCase{"female", with_gender(Gender::female), u""},
                    CheckCase{"empty name and no gender",
                              [] {
                                auto e = with(&EntryFields::name, u"");
                                e.gender = Gender::none;
                                return e;
                              }(),
                              kGender},
                    CheckCase{"empty year", with(&EntryFields::birth_year, u""), kYearEmpty},
                    CheckCase{"blank year", with(&EntryFields::birth_year, u" \u3000"), kYearEmpty},
                    CheckCase{"empty month", with(&EntryFields::birth_month, u""), kMonthEmpty},
                    CheckCase{"empty day", with(&EntryFields::birth_day, u""), kDayEmpty},
                    CheckCase{"empty hour", with(&EntryFields::birth_hour, u""), kHourEmpty},
                    CheckCase{"everything empty", EntryFields{}, kGender}),
    what_name);

// Zero counts as missing, and for year, month and day the range check that follows also fails.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndText, EntryChecks,
    testing::Values(CheckCase{"year 0", with(&EntryFields::birth_year, u"0"), kYear},
                    CheckCase{"month 0", with(&EntryFields::birth_month, u"0"), kMonth},
                    CheckCase{"day 0", with(&EntryFields::birth_day, u"0"), kDay},
                    CheckCase{"year 12abc", with(&EntryFields::birth_year, u"12abc"), kYear},
                    CheckCase{"year 1990abc", with(&EntryFields::birth_year, u"1990abc"), kYear},
                    CheckCase{"year abc", with(&EntryFields::birth_year, u"abc"), kYear},
                    CheckCase{"hour abc", with(&EntryFields::birth_hour, u"abc"), kHour},
                    CheckCase{"hour 9点", with(&EntryFields::birth_hour, u"9点"), kHour},
                    CheckCase{"full-width year", with(&EntryFields::birth_year, u"１９９０"), u""},
                    CheckCase{"year with blanks", with(&EntryFields::birth_year, u" 1990 "), u""}),
    what_name);

INSTANTIATE_TEST_SUITE_P(SeveralFailures, EntryChecks,
                         testing::Values(CheckCase{"year 0 and month 13",
                                                   [] {
                                                     auto e = with(&EntryFields::birth_year, u"0");
                                                     e.birth_month = u"13";
                                                     return e;
                                                   }(),
                                                   kMonth},
                                         CheckCase{"empty name and empty hour",
                                                   [] {
                                                     auto e = with(&EntryFields::name, u"");
                                                     e.birth_hour = u"";
                                                     return e;
                                                   }(),
                                                   kHourEmpty},
                                         CheckCase{"bad day and bad hour",
                                                   [] {
                                                     auto e = with(&EntryFields::birth_day, u"40");
                                                     e.birth_hour = u"0";
                                                     return e;
                                                   }(),
                                                   kHourEmpty}),
                         what_name);

}  // namespace
}  // namespace qingwu
