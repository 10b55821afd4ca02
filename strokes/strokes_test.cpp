// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the stroke table and the name stroke sum.
#include "strokes/strokes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "engine/test_names.h"
#include "strokes/stroke_groups.h"

namespace qingwu {
namespace {

// Each case named by the character's code point (U738B), or by its place in the list and its text
// (0_U738B_U5C0F_U660E).
constexpr auto text_name = [](const auto& info) {
  return std::to_string(info.index) + "_" + test_names::of_text(info.param.name);
};
constexpr auto char_name = [](const auto& info) { return test_names::of_code_point(info.param.c); };
constexpr auto code_point_name = [](const auto& info) {
  return test_names::of_code_point(info.param.code_point);
};
constexpr auto units_name = [](const auto& info) {
  return std::to_string(info.index) + "_" + test_names::of_text(info.param.text) + "_at_" +
         std::to_string(info.param.at);
};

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
                    NameCase{std::u16string(1, u'\xD800') + u"王", 4}),
    text_name);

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
                                         CharCase{u'潘', 15}, CharCase{u'魏', 17}),
                         char_name);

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
                    CharCase{u'黢', 20}, CharCase{u'黼', 20}, CharCase{u'鼗', 20}),
    char_name);

// Characters in two groups count with the lower one.
INSTANTIATE_TEST_SUITE_P(InTwoGroups, StrokeGroup,
                         testing::Values(CharCase{u'争', 6}, CharCase{u'宵', 10},
                                         CharCase{u'稔', 11}),
                         char_name);

INSTANTIATE_TEST_SUITE_P(OutsideTheTable, StrokeGroup,
                         testing::Values(CharCase{u'卜', 0}, CharCase{u'络', 0}, CharCase{u'阝', 0},
                                         CharCase{u'肺', 0}, CharCase{u'鲈', 0}, CharCase{u'艹', 0},
                                         CharCase{u'衤', 0}, CharCase{u'張', 0}, CharCase{u'A', 0},
                                         CharCase{u' ', 0}, CharCase{u'\u3000', 0},
                                         CharCase{u'\u4DFF', 0}, CharCase{u'\u9FA6', 0},
                                         CharCase{u'\xDC00', 0}, CharCase{u'\xFFFF', 0}),
                         char_name);

INSTANTIATE_TEST_SUITE_P(ComponentForms, StrokeGroup,
                         testing::Values(CharCase{u'亻', 2}, CharCase{u'冂', 2}, CharCase{u'凵', 2},
                                         CharCase{u'勹', 2}, CharCase{u'厶', 2}, CharCase{u'囗', 3},
                                         CharCase{u'巛', 3}, CharCase{u'廾', 3},
                                         CharCase{u'尢', 3}),
                         char_name);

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

// Traditional script: whole characters, the stroke table first, Unihan's total strokes after it.

struct CodeCase {
  char32_t code_point;
  int strokes;
};

std::ostream& operator<<(std::ostream& os, const CodeCase& c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c.code_point));
  return os << hex << " -> " << c.strokes;
}

class TotalStrokes : public testing::TestWithParam<CodeCase> {};

TEST_P(TotalStrokes, GivesUnihansFirstValue) {
  EXPECT_EQ(total_strokes(GetParam().code_point), GetParam().strokes);
}

INSTANTIATE_TEST_SUITE_P(TraditionalSurnames, TotalStrokes,
                         testing::Values(CodeCase{U'張', 11}, CodeCase{U'劉', 15},
                                         CodeCase{U'陳', 10}, CodeCase{U'黃', 12},
                                         CodeCase{U'趙', 14}, CodeCase{U'歐', 15},
                                         CodeCase{U'陽', 11}, CodeCase{U'華', 10},
                                         CodeCase{U'偉', 11}),
                         code_point_name);

INSTANTIATE_TEST_SUITE_P(
    Ideographs, TotalStrokes,
    testing::Values(CodeCase{U'卜', 2}, CodeCase{U'阝', 2}, CodeCase{U'之', 3}, CodeCase{U'爨', 30},
                    CodeCase{U'龘', 48},
                    // two values: the first, 范 "8 9", 骨 "9 10", U+2A060 "18 17"
                    CodeCase{U'范', 8}, CodeCase{U'骨', 9}, CodeCase{U'\U0002A060', 18},
                    // 28 strokes, stored as '?': after another '?' it is written as an escape
                    CodeCase{U'鸙', 28}, CodeCase{U'鸚', 28},
                    // beyond the Basic Multilingual Plane: Extensions B to H
                    CodeCase{U'\U00020000', 2}, CodeCase{U'\U0002A6A5', 64},
                    CodeCase{U'\U0002A700', 3}, CodeCase{U'\U0002B7A4', 11},
                    CodeCase{U'\U0002BC08', 6}, CodeCase{U'\U0002E238', 16},
                    CodeCase{U'\U00030EDD', 43}, CodeCase{U'\U0003106C', 84},
                    CodeCase{U'\U000323AF', 23},
                    // compatibility ideographs count apart from the unified form: 丽 is 7
                    CodeCase{U'丽', 7}, CodeCase{U'\U0002F800', 8}, CodeCase{U'\U0002F81A', 5},
                    CodeCase{U'\uFA0E', 14}),
    code_point_name);

INSTANTIATE_TEST_SUITE_P(NoCount, TotalStrokes,
                         testing::Values(CodeCase{U'A', 0}, CodeCase{U'z', 0}, CodeCase{U' ', 0},
                                         CodeCase{U'·', 0}, CodeCase{U'，', 0},
                                         CodeCase{U'\u3000', 0}, CodeCase{U'\u3007', 0},
                                         CodeCase{U'\u2E80', 0}, CodeCase{U'\u2F00', 0},
                                         CodeCase{U'\0', 0}, CodeCase{0xD800, 0},
                                         CodeCase{0xDBFF, 0}, CodeCase{0xDC00, 0},
                                         CodeCase{0xDFFF, 0}, CodeCase{U'\U0010FFFF', 0},
                                         CodeCase{0x110000, 0}, CodeCase{0xFFFFFFFF, 0}),
                         code_point_name);

// Each run of counted code points: the one before it, its first, its last and the one after it.
// Runs a short gap apart share a block, so these are the blocks' edges and the gaps inside them.
INSTANTIATE_TEST_SUITE_P(
    EdgesOfEveryRun, TotalStrokes,
    testing::Values(
        // Extension A, the hexagram symbols, the unified ideographs
        CodeCase{0x33FF, 0}, CodeCase{0x3400, 5}, CodeCase{0x4DBF, 10}, CodeCase{0x4DC0, 0},
        CodeCase{0x4DFF, 0}, CodeCase{0x4E00, 1}, CodeCase{0x9FFF, 14}, CodeCase{0xA000, 0},
        // the compatibility ideographs
        CodeCase{0xF8FF, 0}, CodeCase{0xF900, 10}, CodeCase{0xFA6D, 16}, CodeCase{0xFA6E, 0},
        CodeCase{0xFA6F, 0}, CodeCase{0xFA70, 9}, CodeCase{0xFAD9, 18}, CodeCase{0xFADA, 0},
        // Extensions B, C, D, E, F
        CodeCase{0x1FFFF, 0}, CodeCase{0x20000, 2}, CodeCase{0x2A6DF, 9}, CodeCase{0x2A6E0, 0},
        CodeCase{0x2A6FF, 0}, CodeCase{0x2A700, 3}, CodeCase{0x2B739, 3}, CodeCase{0x2B73A, 0},
        CodeCase{0x2B73F, 0}, CodeCase{0x2B740, 3}, CodeCase{0x2B81D, 23}, CodeCase{0x2B81E, 0},
        CodeCase{0x2B81F, 0}, CodeCase{0x2B820, 2}, CodeCase{0x2CEA1, 29}, CodeCase{0x2CEA2, 0},
        CodeCase{0x2CEAF, 0}, CodeCase{0x2CEB0, 2}, CodeCase{0x2EBE0, 25}, CodeCase{0x2EBE1, 0},
        // the compatibility ideographs supplement
        CodeCase{0x2F7FF, 0}, CodeCase{0x2F800, 8}, CodeCase{0x2FA1D, 23}, CodeCase{0x2FA1E, 0},
        // Extensions G and H
        CodeCase{0x2FFFF, 0}, CodeCase{0x30000, 2}, CodeCase{0x3134A, 22}, CodeCase{0x3134B, 0},
        CodeCase{0x3134F, 0}, CodeCase{0x31350, 5}, CodeCase{0x323AF, 23}, CodeCase{0x323B0, 0}),
    code_point_name);

// Over every code point, so a block set at the wrong place or of the wrong length shows.
TEST(TotalStrokeTable, CountsWhatUnihanCountsOverTheWholeRange) {
  std::int64_t counted = 0;
  std::int64_t sum = 0;
  std::int64_t counted_beyond_bmp = 0;
  char32_t most = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const int strokes = total_strokes(c);
    ASSERT_GE(strokes, 0) << static_cast<unsigned>(c);
    if (strokes == 0) continue;
    ++counted;
    sum += strokes;
    if (c > 0xFFFF) ++counted_beyond_bmp;
    if (strokes > total_strokes(most)) most = c;
  }
  EXPECT_EQ(counted, 98'060);
  EXPECT_EQ(counted_beyond_bmp, 70'004);
  EXPECT_EQ(sum, 1'368'914);
  EXPECT_EQ(most, U'\U0003106C');
}

class TraditionalStrokes : public testing::TestWithParam<CodeCase> {};

TEST_P(TraditionalStrokes, TakesTheGroupElseTheTotal) {
  EXPECT_EQ(traditional_strokes(GetParam().code_point), GetParam().strokes);
}

// Characters outside Big5: Unihan gives these another count; the table's group stands.
INSTANTIATE_TEST_SUITE_P(KeepTheirGroup, TraditionalStrokes,
                         testing::Values(CodeCase{U'与', 4}, CodeCase{U'张', 7}, CodeCase{U'陈', 7},
                                         CodeCase{U'亻', 2}),
                         code_point_name);

// Characters of Big5 count Taiwan's standard strokes: 阝 in 3, 艹 and 辶 in 4, 礻 in 4 and 衤 in 5.
INSTANTIATE_TEST_SUITE_P(
    TaiwanStandard, TraditionalStrokes,
    testing::Values(CodeCase{U'陳', 11}, CodeCase{U'郭', 11}, CodeCase{U'連', 11},
                    CodeCase{U'邱', 8}, CodeCase{U'葉', 13}, CodeCase{U'蔡', 15},
                    CodeCase{U'鄭', 15}, CodeCase{U'鄧', 15}, CodeCase{U'莊', 11},
                    CodeCase{U'陸', 11}, CodeCase{U'阮', 7}, CodeCase{U'草', 10},
                    CodeCase{U'華', 12}, CodeCase{U'芳', 8}, CodeCase{U'蕭', 16},
                    CodeCase{U'初', 7}, CodeCase{U'張', 11}, CodeCase{U'黃', 12},
                    CodeCase{U'劉', 15}, CodeCase{U'林', 8}, CodeCase{U'王', 4}, CodeCase{U'明', 8},
                    CodeCase{U'小', 3}, CodeCase{U'芷', 8}, CodeCase{U'社', 7}, CodeCase{U'視', 11},
                    CodeCase{U'離', 19}),
    code_point_name);

// Outside Big5 and the table: the total strokes.
INSTANTIATE_TEST_SUITE_P(CountTheirTotal, TraditionalStrokes,
                         testing::Values(CodeCase{U'阝', 2}, CodeCase{U'\U00020000', 2},
                                         CodeCase{U'\U0002F800', 8}, CodeCase{U'\U0003106C', 84}),
                         code_point_name);

INSTANTIATE_TEST_SUITE_P(CountNothing, TraditionalStrokes,
                         testing::Values(CodeCase{U'A', 0}, CodeCase{U'１', 0},
                                         CodeCase{U'\u3000', 0}, CodeCase{0xD800, 0},
                                         CodeCase{0xDFFF, 0}, CodeCase{0x110000, 0}),
                         code_point_name);

TEST(TraditionalStrokes, EveryCharacterOfTheTableOutsideBig5KeepsItsGroup) {
  int outside = 0;
  for (auto group : detail::kStrokeGroups)
    for (char16_t c : group) {
      if (taiwan_strokes(c) != 0) continue;
      ++outside;
      EXPECT_EQ(traditional_strokes(c), stroke_group(c)) << static_cast<unsigned>(c);
    }
  EXPECT_GT(outside, 2000);  // the simplified forms
}

TEST(TaiwanStrokes, CountEveryCharacterOfBig5AndNoOther) {
  int counted = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const int n = taiwan_strokes(c);
    if (n == 0) continue;
    ++counted;
    EXPECT_TRUE(c >= U'\u4E00' && c <= U'\u9FA4') << static_cast<unsigned>(c);
    EXPECT_TRUE(n >= 1 && n <= 48) << static_cast<unsigned>(c);
  }
  // Big5's 13,053 characters less the second codes of 兀 and 嗀, which name compatibility forms.
  EXPECT_EQ(counted, 13'051);
  EXPECT_EQ(taiwan_strokes(U'陈'), 0);
  EXPECT_EQ(taiwan_strokes(U'\uFA0C'), 0);
}

class KangxiStrokes : public testing::TestWithParam<CodeCase> {};

// The count is the same whichever script the name is written in.
TEST_P(KangxiStrokes, CountsTheRadicalInFull) {
  for (bool traditional : {false, true}) {
    EXPECT_EQ(kangxi_strokes(GetParam().code_point, traditional), GetParam().strokes)
        << "traditional " << traditional;
    EXPECT_EQ(kangxi_or_standard(GetParam().code_point, traditional), GetParam().strokes)
        << "traditional " << traditional;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, KangxiStrokes,
    testing::Values(CodeCase{U'陳', 16}, CodeCase{U'張', 11}, CodeCase{U'王', 4},
                    CodeCase{U'林', 8}, CodeCase{U'明', 8}, CodeCase{U'小', 3}, CodeCase{U'江', 7},
                    CodeCase{U'許', 11}, CodeCase{U'蔡', 17}, CodeCase{U'葉', 15},
                    CodeCase{U'鄭', 19}, CodeCase{U'郭', 15}, CodeCase{U'邱', 12},
                    CodeCase{U'連', 14}, CodeCase{U'華', 14}, CodeCase{U'劉', 15},
                    CodeCase{U'黃', 12}, CodeCase{U'玲', 10}, CodeCase{U'清', 12},
                    CodeCase{U'思', 9}, CodeCase{U'情', 12}, CodeCase{U'玉', 5}),
    code_point_name);

// A simplified character outside Big5 counts by its traditional form in either script; a surname
// written alike in traditional script counts as written.
INSTANTIATE_TEST_SUITE_P(SimplifiedForms, KangxiStrokes,
                         testing::Values(CodeCase{U'陈', 16}, CodeCase{U'叶', 15},
                                         CodeCase{U'张', 11}, CodeCase{U'刘', 15},
                                         CodeCase{U'郑', 19}, CodeCase{U'黄', 12},
                                         CodeCase{U'范', 11}, CodeCase{U'后', 6},
                                         CodeCase{U'于', 3}, CodeCase{U'游', 13},
                                         CodeCase{U'岳', 8}, CodeCase{U'才', 3},
                                         CodeCase{U'静', 16}, CodeCase{U'凤', 14},
                                         CodeCase{U'涛', 18}, CodeCase{U'头', 16}),
                         code_point_name);

// A radical counts as the dictionary numbers it, whatever the mainland count of its ideograph:
// 廴 3 (建 9, 延 7), 瓦 5 (瓶 11), 禸 5 (禹 9), 骨 10 (髓 23), 鬼 10 (魏 18, 魁 14), 鼎 13,
// 龜 16; and every radical ideograph counts so itself. A radical's form stands as written.
INSTANTIATE_TEST_SUITE_P(
    Radicals, KangxiStrokes,
    testing::Values(CodeCase{U'建', 9}, CodeCase{U'延', 7}, CodeCase{U'廷', 7}, CodeCase{U'瓶', 11},
                    CodeCase{U'禹', 9}, CodeCase{U'髓', 23}, CodeCase{U'魏', 18},
                    CodeCase{U'魁', 14}, CodeCase{U'鬼', 10}, CodeCase{U'骨', 10},
                    CodeCase{U'瓦', 5}, CodeCase{U'禸', 5}, CodeCase{U'鼎', 13},
                    CodeCase{U'龜', 16}, CodeCase{U'廴', 3}, CodeCase{U'一', 1},
                    CodeCase{U'龠', 17}, CodeCase{U'水', 4}, CodeCase{U'氵', 3},
                    CodeCase{U'艹', 3}),
    code_point_name);

struct ScriptCase {
  char32_t code_point;
  int simplified;
  int traditional;
};

class KangxiStrokesByScript : public testing::TestWithParam<ScriptCase> {};

// In 繁體 a character of Big5 counts as written; in 简体 a simplified one by its traditional form.
TEST_P(KangxiStrokesByScript, CountsTheFormOfTheScript) {
  EXPECT_EQ(kangxi_strokes(GetParam().code_point, false), GetParam().simplified);
  EXPECT_EQ(kangxi_strokes(GetParam().code_point, true), GetParam().traditional);
}

INSTANTIATE_TEST_SUITE_P(Big5, KangxiStrokesByScript,
                         testing::Values(ScriptCase{U'庄', 13, 6}, ScriptCase{U'丰', 18, 4},
                                         ScriptCase{U'宁', 14, 5}, ScriptCase{U'云', 12, 4},
                                         ScriptCase{U'万', 15, 3}, ScriptCase{U'台', 5, 5},
                                         ScriptCase{U'杰', 8, 8}),
                         [](const auto& info) {
                           return test_names::of_code_point(info.param.code_point);
                         });

struct FormCase {
  char32_t character;
  bool traditional;
  char32_t form;
};

class KangxiForm : public testing::TestWithParam<FormCase> {};

TEST_P(KangxiForm, NamesTheFormCounted) {
  EXPECT_EQ(static_cast<unsigned>(kangxi_form(GetParam().character, GetParam().traditional)),
            static_cast<unsigned>(GetParam().form));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, KangxiForm,
    testing::Values(FormCase{U'陈', false, U'陳'}, FormCase{U'陈', true, U'陳'},
                    FormCase{U'叶', false, U'葉'}, FormCase{U'发', false, U'發'},
                    FormCase{U'静', false, U'靜'}, FormCase{U'凤', false, U'鳳'},
                    FormCase{U'庄', false, U'莊'},
                    // settled by the reviewed list: kept, or another form than OpenCC's
                    FormCase{U'范', false, U'范'}, FormCase{U'干', false, U'干'},
                    FormCase{U'后', false, U'后'}, FormCase{U'余', false, U'余'},
                    FormCase{U'卤', false, U'鹵'},
                    // 繁體 writes a character of Big5 as it is
                    FormCase{U'庄', true, U'庄'}, FormCase{U'万', true, U'万'},
                    // characters OpenCC leaves alone, and others, stand for themselves
                    FormCase{U'晗', false, U'晗'}, FormCase{U'陳', false, U'陳'},
                    FormCase{U'A', false, U'A'}, FormCase{0xD800, true, 0xD800}),
    [](const auto& info) {
      return std::to_string(info.index) + "_" + test_names::of_code_point(info.param.character);
    });

TEST(KangxiStrokes, WithoutAnEntryTheScriptsOwnCountStands) {
  // 𰻝 (biang) and its traditional form are in no dictionary of the Qing.
  for (char32_t c : {U'\U00030EDD', U'A', char32_t{0xD800}}) {
    for (bool traditional : {false, true})
      EXPECT_EQ(kangxi_strokes(c, traditional), 0) << static_cast<unsigned>(c);
    EXPECT_EQ(kangxi_or_standard(c, true), traditional_strokes(c)) << static_cast<unsigned>(c);
    EXPECT_EQ(kangxi_or_standard(c, false), 0) << static_cast<unsigned>(c);
  }
}

struct UnitsCase {
  std::u16string text;
  std::size_t at;
  char32_t value;
  int units;
};

class CodePointAt : public testing::TestWithParam<UnitsCase> {};

TEST_P(CodePointAt, DecodesOneCharacter) {
  const CodePoint c = code_point_at(GetParam().text, GetParam().at);
  EXPECT_EQ(static_cast<unsigned>(c.value), static_cast<unsigned>(GetParam().value));
  EXPECT_EQ(c.units, GetParam().units);
}

const std::u16string kHigh(1, char16_t{0xD800});
const std::u16string kLow(1, char16_t{0xDC00});

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePointAt,
    testing::Values(UnitsCase{u"王", 0, U'王', 1}, UnitsCase{u"A王", 1, U'王', 1},
                    UnitsCase{u"\U00020000", 0, 0x20000, 2},
                    UnitsCase{u"\U00010000", 0, 0x10000, 2},
                    UnitsCase{u"\U0010FFFF", 0, 0x10FFFF, 2},
                    UnitsCase{u"王\U0003106C", 1, 0x3106C, 2},
                    // started inside a pair, the low half stands alone
                    UnitsCase{u"\U00020000", 1, 0xDC00, 1},
                    // lone halves
                    UnitsCase{kHigh + u"王", 0, 0xD800, 1}, UnitsCase{kHigh, 0, 0xD800, 1},
                    UnitsCase{kLow + kHigh, 0, 0xDC00, 1}, UnitsCase{kLow + kHigh, 1, 0xD800, 1},
                    UnitsCase{kHigh + kHigh + kLow, 0, 0xD800, 1},
                    UnitsCase{kHigh + kHigh + kLow, 1, 0x10000, 2},
                    // at or past the end
                    UnitsCase{u"王", 1, 0, 0}, UnitsCase{u"", 0, 0, 0}),
    units_name);

class TraditionalSum : public testing::TestWithParam<NameCase> {};

TEST_P(TraditionalSum, AddsEachWholeCharacter) {
  EXPECT_EQ(xmbihua_traditional(GetParam().name), GetParam().sum);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TraditionalSum,
    testing::Values(NameCase{u"陳小明", 22}, NameCase{u"張小明", 22}, NameCase{u"劉德華", 42},
                    NameCase{u"陳大文", 18}, NameCase{u"黃偉", 23}, NameCase{u"歐陽修", 37},
                    NameCase{u"卜", 2},
                    // characters outside Big5 keep their group
                    NameCase{u"陈小明", 18}, NameCase{u"张伟", 13}, NameCase{u"", 0},
                    NameCase{u"Li Ming", 0}, NameCase{u"王·明，", 12},
                    // a supplementary character counts once, as a whole
                    NameCase{u"王\U00020000", 6}, NameCase{u"\U0002A6A5", 64},
                    NameCase{u"\U0003106C\U0002F800", 92},
                    // a lone surrogate adds nothing and takes nothing from its neighbours
                    NameCase{kHigh + u"王", 4}, NameCase{u"王" + kHigh, 4},
                    NameCase{kLow + u"王", 4}, NameCase{kLow + kHigh + u"張", 11}),
    text_name);

TEST(TraditionalSum, DiffersFromTheSimplifiedRuleOnlyOutsideTheTable) {
  EXPECT_EQ(xmbihua_traditional(u"張小明"), 22);
  EXPECT_EQ(xmbihua(u"張小明"), 11);
  EXPECT_EQ(xmbihua_traditional(u"卜"), 2);
  EXPECT_EQ(xmbihua(u"卜"), 0);
  EXPECT_EQ(xmbihua(u"陈小明"), 18);
}

TEST(KangxiSum, CountsTheSameNameAlikeInEitherScript) {
  for (bool traditional : {false, true}) {
    EXPECT_EQ(xmbihua_kangxi(u"陳小明", traditional), 27);
    EXPECT_EQ(xmbihua_kangxi(u"陈小明", traditional), 27);
    EXPECT_EQ(xmbihua_kangxi(u"叶", traditional), 15);
    EXPECT_EQ(xmbihua_kangxi(u"Li Ming", traditional), 0);
    // 魏 by its radical 鬼 in ten strokes, in either script
    EXPECT_EQ(xmbihua_kangxi(u"魏靜", traditional), 34);
  }
  // 静 counts as 靜 in 简体, so 魏静 is 魏18 靜16; 王凤 counts as 王鳳.
  EXPECT_EQ(xmbihua_kangxi(u"魏静", false), 34);
  EXPECT_EQ(xmbihua_kangxi(u"王凤", false), xmbihua_kangxi(u"王鳳", false));
  EXPECT_EQ(xmbihua_kangxi(u"王凤", false), 18);
  EXPECT_EQ(xmbihua_kangxi(u"游庄", true), 19);
  EXPECT_EQ(xmbihua_kangxi(u"游庄", false), 26);
  // Without an entry, the script's count: a supplementary character counts 0 in simplified.
  EXPECT_EQ(xmbihua_kangxi(u"王\U00030EDD", false), 4);
  EXPECT_EQ(xmbihua_kangxi(u"王\U00030EDD", true), 4 + total_strokes(U'\U00030EDD'));
  EXPECT_EQ(xmbihua_kangxi(kHigh + u"王", true), 4);
}

TEST(TraditionalSum, GrowsWithoutOverflowForVeryLongNames) {
  std::u16string name;
  for (int i = 0; i < 500'000; ++i) name += u"\U0003106C";
  EXPECT_EQ(xmbihua_traditional(name), 42'000'000);
}

}  // namespace
}  // namespace qingwu
