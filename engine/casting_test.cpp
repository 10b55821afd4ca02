// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the casting rule.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/test_names.h"

namespace qingwu {
namespace {

// A case named by its code (686), or by its sums: 40_and_8, minus5_and_minus3.
constexpr auto code_name = [](const auto& info) {
  return std::to_string(info.param.code.number());
};
std::string signed_name(std::int64_t n) {
  return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n);
}
constexpr auto sums_name = [](const auto& info) {
  return signed_name(info.param.base) + "_and_" + signed_name(info.param.added);
};

struct CastCase {
  std::int64_t base;
  std::int64_t added;
  int code;
};

class Qigua : public testing::TestWithParam<CastCase> {};

TEST_P(Qigua, CastsTheCodeOfTwoSums) {
  EXPECT_EQ(qigua(GetParam().base, GetParam().added).number(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Sums, Qigua,
                         testing::Values(CastCase{40, 8, 886}, CastCase{27, 2, 355},
                                         CastCase{0, 0, 886}, CastCase{47, 2, 711},
                                         CastCase{42, 5, 275}, CastCase{35, 18, 355},
                                         CastCase{45, 8, 555}, CastCase{1, 0, 111},
                                         CastCase{7, 0, 771}, CastCase{1'000'000'000'007, 0, 775},
                                         CastCase{-1, 0, 775}, CastCase{-24, 0, 886},
                                         CastCase{-5, -3, 384}, CastCase{3, -10, 315}),
                         sums_name);

TEST(Qigua, SplitsTheCodeIntoTrigramsAndLine) {
  EXPECT_EQ(qigua(15 + 5 + 10, 18), (GuaCode{6, 8, 6}));
}

TEST(Qigua, NeverCastsAZeroANineOrALineAboveSix) {
  for (std::int64_t base = -48; base < 48; ++base) {
    for (std::int64_t added = -48; added < 48; ++added) {
      const GuaCode code = qigua(base, added);
      EXPECT_TRUE(code.upper >= 1 && code.upper <= 8) << base << "+" << added;
      EXPECT_TRUE(code.lower >= 1 && code.lower <= 8) << base << "+" << added;
      EXPECT_TRUE(code.line >= 1 && code.line <= 6) << base << "+" << added;
    }
  }
}

TEST(Qigua, SumsThatDifferBy24CastTheSameCode) {
  for (std::int64_t base = -48; base < 48; ++base)
    EXPECT_EQ(qigua(base, 7), qigua(base + 24, 7)) << base;
}

struct NameCase {
  GuaCode code;
  int number;
  std::u16string_view hexagram;
  char16_t symbol;
  std::u16string_view line;
};

class HexagramNames : public testing::TestWithParam<NameCase> {};

TEST_P(HexagramNames, NameTheHexagramAndItsMovingLine) {
  const auto& c = GetParam();
  const Hexagram& h = hexagram_of(c.code);
  EXPECT_EQ(h.number, c.number);
  EXPECT_EQ(h.name, c.hexagram);
  EXPECT_EQ(hexagram_symbol(h), c.symbol);
  EXPECT_EQ(line_name(c.code), c.line);
}

INSTANTIATE_TEST_SUITE_P(KingWen, HexagramNames,
                         testing::Values(NameCase{{1, 1, 1}, 1, u"乾", u'䷀', u"初九"},
                                         NameCase{{8, 8, 6}, 2, u"坤", u'䷁', u"上六"},
                                         NameCase{{6, 8, 6}, 8, u"比", u'䷇', u"上六"},
                                         NameCase{{6, 4, 1}, 3, u"屯", u'䷂', u"初九"},
                                         NameCase{{4, 6, 3}, 40, u"解", u'䷧', u"六三"},
                                         NameCase{{5, 1, 4}, 9, u"小畜", u'䷈', u"六四"},
                                         NameCase{{2, 2, 5}, 58, u"兑", u'䷹', u"九五"},
                                         NameCase{{3, 6, 2}, 64, u"未济", u'䷿', u"九二"}),
                         code_name);

TEST(HexagramNames, EveryPairOfTrigramsIsOneOfTheSixtyFour) {
  bool seen[65] = {};
  for (int upper = 1; upper <= 8; ++upper)
    for (int lower = 1; lower <= 8; ++lower) {
      const Hexagram& h = hexagram_of({upper, lower, 1});
      EXPECT_EQ(h.upper, upper);
      EXPECT_EQ(h.lower, lower);
      EXPECT_FALSE(seen[h.number]) << h.number;
      seen[h.number] = true;
    }
}

TEST(HexagramNames, TrigramsGoByTheEarlierHeavenNumbers) {
  constexpr std::u16string_view kNames[] = {u"乾", u"兑", u"离", u"震", u"巽", u"坎", u"艮", u"坤"};
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(trigram_name(t), kNames[t - 1]);
}

// Codes that no casting gives are read by their remainders, never past the tables' ends.
TEST(HexagramNames, ANumberOutsideItsRangeIsReadByItsRemainder) {
  EXPECT_EQ(trigram_name(0), u"坤");
  EXPECT_EQ(trigram_name(9), u"乾");
  EXPECT_EQ(trigram_name(-1), u"艮");
  EXPECT_EQ(trigram_phase(-100), trigram_phase(4));
  EXPECT_EQ(hexagram_of({0, 9, 1}).name, u"泰");
  EXPECT_EQ(hexagram_of({-2, 16, 0}).name, u"比");
  EXPECT_EQ(line_name({6, 8, 0}), u"上六");
  EXPECT_EQ(line_statement({6, 8, 12}), line_statement({6, 8, 6}));
  EXPECT_EQ(biangua({6, 8, -6}).name, biangua({6, 8, 6}).name);
  EXPECT_EQ(hugua({14, -7, 2}).name, hugua({6, 1, 2}).name);
  EXPECT_EQ(tiyong({1, 1, 7}), tiyong({1, 1, 1}));
}

}  // namespace
}  // namespace qingwu
