// Tests of the stroke table and the name stroke sum.
#include "strokes/strokes.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "strokes/stroke_groups.h"

namespace qingwu {
namespace {

struct NameCase {
  std::u16string name;
  std::int64_t sum;
};

class StrokeSum : public testing::TestWithParam<NameCase> {};

TEST_P(StrokeSum, AddsTheGroupOfEachCodeUnit) {
  EXPECT_EQ(xmbihua(GetParam().name), GetParam().sum);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StrokeSum,
    testing::Values(NameCase{u"王小明", 15}, NameCase{u"李娜", 16}, NameCase{u"张伟", 13},
                    NameCase{u"欧阳修", 23}, NameCase{u"", 0}, NameCase{u"王 明", 12},
                    NameCase{u"王明", 12}, NameCase{u"丁丁", 4}, NameCase{u"張", 0},
                    NameCase{u"Li Ming", 0}, NameCase{u"王１", 4},
                    // a supplementary character is two code units, each outside the table
                    NameCase{u"王\U00020000", 4}, NameCase{u"\U0002A6A5", 0},
                    // a lone surrogate, as a text box may hold after a cut
                    NameCase{std::u16string(1, u'\xD800') + u"王", 4}));

struct CharCase {
  char16_t c;
  int group;
};

class StrokeGroup : public testing::TestWithParam<CharCase> {};

TEST_P(StrokeGroup, PlacesTheCharacter) { EXPECT_EQ(stroke_group(GetParam().c), GetParam().group); }

INSTANTIATE_TEST_SUITE_P(CountedCharacters, StrokeGroup,
                         testing::Values(CharCase{u'王', 4}, CharCase{u'马', 3}, CharCase{u'刘', 6},
                                         CharCase{u'那', 6}, CharCase{u'阳', 6}, CharCase{u'礼', 5},
                                         CharCase{u'花', 7}, CharCase{u'这', 7}, CharCase{u'李', 7},
                                         CharCase{u'张', 7}, CharCase{u'补', 7}, CharCase{u'衬', 8},
                                         CharCase{u'明', 8}, CharCase{u'赵', 9}, CharCase{u'骨', 9},
                                         CharCase{u'鬼', 9}, CharCase{u'徐', 10},
                                         CharCase{u'黄', 11}, CharCase{u'谢', 12},
                                         CharCase{u'潘', 15}, CharCase{u'魏', 17}));

INSTANTIATE_TEST_SUITE_P(
    PlacedApartFromTheirCount, StrokeGroup,
    testing::Values(CharCase{u'与', 4}, CharCase{u'及', 4}, CharCase{u'之', 4}, CharCase{u'以', 5},
                    CharCase{u'巨', 5}, CharCase{u'印', 6}, CharCase{u'巫', 8}, CharCase{u'受', 9},
                    CharCase{u'变', 9}, CharCase{u'弢', 10}, CharCase{u'蜀', 14},
                    CharCase{u'爨', 26}, CharCase{u'鸶', 11}, CharCase{u'龀', 11},
                    CharCase{u'龅', 14}, CharCase{u'龆', 14}, CharCase{u'龇', 15},
                    CharCase{u'龈', 15}, CharCase{u'齑', 16}, CharCase{u'龉', 16},
                    CharCase{u'龊', 16}, CharCase{u'鼽', 17}, CharCase{u'龌', 18},
                    CharCase{u'龠', 18}, CharCase{u'黝', 19}, CharCase{u'黟', 19},
                    CharCase{u'黠', 19}, CharCase{u'鼬', 19}, CharCase{u'麴', 20},
                    CharCase{u'黢', 20}, CharCase{u'黼', 20}, CharCase{u'鼗', 20}));

// Characters in two groups count with the lower one.
INSTANTIATE_TEST_SUITE_P(InTwoGroups, StrokeGroup,
                         testing::Values(CharCase{u'争', 6}, CharCase{u'宵', 10},
                                         CharCase{u'稔', 11}));

INSTANTIATE_TEST_SUITE_P(OutsideTheTable, StrokeGroup,
                         testing::Values(CharCase{u'卜', 0}, CharCase{u'络', 0}, CharCase{u'阝', 0},
                                         CharCase{u'肺', 0}, CharCase{u'鲈', 0}, CharCase{u'艹', 0},
                                         CharCase{u'衤', 0}, CharCase{u'張', 0}, CharCase{u'A', 0},
                                         CharCase{u' ', 0}, CharCase{u'\u3000', 0},
                                         CharCase{u'\u4DFF', 0}, CharCase{u'\u9FA6', 0},
                                         CharCase{u'\xDC00', 0}, CharCase{u'\xFFFF', 0}));

INSTANTIATE_TEST_SUITE_P(ComponentForms, StrokeGroup,
                         testing::Values(CharCase{u'亻', 2}, CharCase{u'冂', 2}, CharCase{u'凵', 2},
                                         CharCase{u'勹', 2}, CharCase{u'厶', 2}, CharCase{u'囗', 3},
                                         CharCase{u'巛', 3}, CharCase{u'廾', 3},
                                         CharCase{u'尢', 3}));

TEST(StrokeTable, HoldsItsEntriesAndDistinctCharacters) {
  std::size_t entries = 0;
  std::set<char16_t> distinct;
  for (auto group : detail::kStrokeGroups) {
    entries += group.size();
    distinct.insert(group.begin(), group.end());
  }
  EXPECT_EQ(entries, 6721u);
  EXPECT_EQ(distinct.size(), 6718u);
}

TEST(StrokeTable, EveryCharacterCountsWithTheFirstGroupThatHoldsIt) {
  std::set<char16_t> seen;
  for (std::size_t g = 0; g < detail::kStrokeGroups.size(); ++g) {
    for (char16_t c : detail::kStrokeGroups[g]) {
      if (seen.insert(c).second) {
        EXPECT_EQ(stroke_group(c), static_cast<int>(g + 1));
      }
    }
  }
}

TEST(StrokeTable, GroupsGivenWholeStandAsGiven) {
  EXPECT_EQ(detail::kStrokeGroups[0], u"一乙");
  EXPECT_EQ(detail::kStrokeGroups[1], u"丁七乃乜九了二人亻儿入八冂几凵刀刁力勹匕十厂厶又");
  EXPECT_EQ(detail::kStrokeGroups[22], u"霾饔饕髑鬻鹳麟攥攫癯罐趱躜颧");
  EXPECT_EQ(detail::kStrokeGroups[25], u"蠼爨");
}

TEST(StrokeSum, TellsWhetherEveryCodeUnitCounts) {
  EXPECT_TRUE(counts_every_unit(u"王小明"));
  EXPECT_TRUE(counts_every_unit(u""));
  for (std::u16string_view name : {u"王 明", u"張伟", u"王A", u"王\U00020000", u"王１"})
    EXPECT_FALSE(counts_every_unit(name)) << name.size();
}

TEST(StrokeSum, GrowsWithoutOverflowForVeryLongNames) {
  const std::u16string name(1'000'000, u'爨');
  EXPECT_EQ(xmbihua(name), 26'000'000);
}

}  // namespace
}  // namespace qingwu
