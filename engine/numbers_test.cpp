// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the two ways a birth field is read as a number.
#include <gtest/gtest.h>

#include <compare>
#include <string>

#include "engine/engine.h"
#include "engine/test_names.h"

namespace qingwu {
namespace {

// Each case named by its place in the list and its text: 4_U3000_1990_U5E74.
constexpr auto text_name = [](const auto& info) {
  return std::to_string(info.index) + "_" + test_names::of_text(info.param.text);
};
constexpr auto plain_text_name = [](const auto& info) {
  return std::to_string(info.index) + "_" + test_names::of_text(info.param);
};

// Whether the number is exactly the whole number.
bool equals(const Decimal& d, std::int64_t whole) { return d.compare(whole) == 0; }

struct LeadingCase {
  std::u16string text;
  std::int64_t value;
};

class LeadingNumber : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumber, ReadsTheNumberTheTextBeginsWith) {
  EXPECT_TRUE(equals(leading_number(GetParam().text), GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumber,
    testing::Values(LeadingCase{u"", 0}, LeadingCase{u"abc", 0}, LeadingCase{u"12abc", 12},
                    LeadingCase{u"1990", 1990}, LeadingCase{u"  \t\u30001990年", 1990},
                    LeadingCase{u"+7", 7}, LeadingCase{u"-7x", -7}, LeadingCase{u"007", 7},
                    LeadingCase{u"１９９０", 1990}, LeadingCase{u"12.", 12}, LeadingCase{u"-", 0},
                    LeadingCase{u"+", 0}, LeadingCase{u".", 0}, LeadingCase{u"-.", 0},
                    LeadingCase{u"a12", 0}, LeadingCase{u"1 2", 1}, LeadingCase{u"0", 0},
                    LeadingCase{u"-0.000", 0}, LeadingCase{u"1e5", 1}, LeadingCase{u"0x1F", 0},
                    LeadingCase{u"\u00A012", 0}),
    text_name);

TEST(LeadingNumber, KeepsTheFractionOfADecimal) {
  const Decimal d = leading_number(u"12.5abc");
  EXPECT_TRUE(d.compare(12) > 0);
  EXPECT_TRUE(d.compare(13) < 0);
}

TEST(LeadingNumber, ReadsAPointAndDigitsInEitherWidth) {
  EXPECT_TRUE(leading_number(u".5").compare(0) > 0);
  EXPECT_TRUE(leading_number(u"．５").compare(0) > 0);
  EXPECT_TRUE(leading_number(u"-.5").compare(0) < 0);
}

struct WholeCase {
  std::u16string text;
  std::int64_t value;
};

class WholeNumber : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, ReadsATextThatIsOneNumber) {
  const auto d = whole_number(GetParam().text);
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(equals(*d, GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeNumber,
                         testing::Values(WholeCase{u"1990", 1990}, WholeCase{u" 1990 ", 1990},
                                         WholeCase{u"\u30001990\t", 1990}, WholeCase{u"12.", 12},
                                         WholeCase{u"+12", 12}, WholeCase{u"-3", -3},
                                         WholeCase{u"１２", 12}, WholeCase{u"12．０", 12},
                                         WholeCase{u"0", 0}, WholeCase{u"-0", 0}),
                         text_name);

class NotAWholeNumber : public testing::TestWithParam<std::u16string> {};

TEST_P(NotAWholeNumber, HasNone) { EXPECT_FALSE(whole_number(GetParam()).has_value()); }

INSTANTIATE_TEST_SUITE_P(Texts, NotAWholeNumber,
                         testing::Values(u"", u"   ", u"abc", u"12abc", u"1 2", u"1.2.3", u".",
                                         u"+", u"-", u"1e5", u"0x10", u"inf", u"nan", u"1,5",
                                         u"12 年", u"--1", u"+-1"),
                         plain_text_name);

TEST(WholeNumber, KeepsFractionsExactlyWithoutRounding) {
  const auto just_above = whole_number(u"2010.00000000000000000000001");
  ASSERT_TRUE(just_above.has_value());
  EXPECT_TRUE(just_above->compare(2010) > 0);
  const auto just_below = whole_number(u"23.99999999999999999999999");
  ASSERT_TRUE(just_below.has_value());
  EXPECT_TRUE(just_below->compare(24) < 0);
  const auto fraction = whole_number(u"1889.5");
  ASSERT_TRUE(fraction.has_value());
  EXPECT_TRUE(fraction->compare(1889) > 0);
  EXPECT_TRUE(fraction->compare(1890) < 0);
}

TEST(WholeNumber, ComparesNumbersFarBeyondSixtyFourBits) {
  const auto huge = whole_number(u"99999999999999999999999999999");
  ASSERT_TRUE(huge.has_value());
  EXPECT_TRUE(huge->compare(INT64_MAX) > 0);
  const auto tiny = whole_number(u"-99999999999999999999999999999");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_TRUE(tiny->compare(INT64_MIN) < 0);
}

TEST(Decimal, WritesItsShortestPlainForm) {
  EXPECT_EQ(leading_number(u"007.500x").text(), "7.5");
  EXPECT_EQ(leading_number(u"-0.0").text(), "0");
  EXPECT_EQ(leading_number(u"-.25").text(), "-0.25");
  EXPECT_EQ(leading_number(u"１２．").text(), "12");
  EXPECT_EQ(leading_number(u"abc").text(), "0");
}

TEST(WholeNumber, OrdersNegativeNumbersBelowZero) {
  const auto d = whole_number(u"-0.5");
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(d->compare(0) < 0);
  EXPECT_TRUE(d->compare(-1) > 0);
}

}  // namespace
}  // namespace qingwu
