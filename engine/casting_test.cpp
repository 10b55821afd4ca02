// Tests of the casting rule.
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace qingwu {
namespace {

struct CastCase {
  std::int64_t base;
  std::int64_t added;
  int code;
};

class Qigua : public testing::TestWithParam<CastCase> {};

TEST_P(Qigua, CastsTheCodeOfTwoSums) {
  EXPECT_EQ(qigua(GetParam().base, GetParam().added).number(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, Qigua,
    testing::Values(CastCase{40, 8, 886}, CastCase{27, 2, 355}, CastCase{0, 0, 886},
                    CastCase{47, 2, 711}, CastCase{42, 5, 275}, CastCase{35, 18, 355},
                    CastCase{45, 8, 555}, CastCase{1, 0, 111}, CastCase{7, 0, 771},
                    CastCase{1'000'000'000'007, 0, 775}));

TEST(Qigua, SplitsTheCodeIntoTrigramsAndLine) {
  EXPECT_EQ(qigua(15 + 5 + 10, 18), (GuaCode{6, 8, 6}));
}

TEST(Qigua, NeverCastsAZeroANineOrALineAboveSix) {
  for (std::int64_t base = 0; base < 48; ++base) {
    for (std::int64_t added = 0; added < 48; ++added) {
      const GuaCode code = qigua(base, added);
      EXPECT_TRUE(code.upper >= 1 && code.upper <= 8) << base << "+" << added;
      EXPECT_TRUE(code.lower >= 1 && code.lower <= 8) << base << "+" << added;
      EXPECT_TRUE(code.line >= 1 && code.line <= 6) << base << "+" << added;
    }
  }
}

TEST(Qigua, SumsThatDifferBy24CastTheSameCode) {
  for (std::int64_t base = 0; base < 48; ++base)
    EXPECT_EQ(qigua(base, 7), qigua(base + 24, 7)) << base;
}

}  // namespace
}  // namespace qingwu
