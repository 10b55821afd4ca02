// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the readings table: its keys, grades, form, and the lookup of codes that are no key.
#include "judgements/judgements.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace qingwu {
namespace {

struct Graded {
  int key;
  std::u16string_view grade;
};

// Every key with the grade its reading must close with, in King Wen order.
constexpr std::array<Graded, 384> kGrades = {{
    /* 1 乾 */ {111, u"半吉"}, {112, u"半吉"}, {113, u"半凶"}, {114, u"半吉"}, {115, u"半吉"}, {116, u"半凶"},
    /* 2 坤 */ {881, u"半凶"}, {882, u"半吉"}, {883, u"半凶"}, {884, u"半凶"}, {885, u"吉"}, {886, u"半凶"},
    /* 3 屯 */ {641, u"半凶"}, {642, u"半凶"}, {643, u"半凶"}, {644, u"半吉"}, {645, u"半凶"}, {646, u"半凶"},
    /* 4 蒙 */ {761, u"半凶"}, {762, u"吉"}, {763, u"半凶"}, {764, u"半凶"}, {765, u"吉"}, {766, u"半凶"},
    /* 5 需 */ {611, u"半吉"}, {612, u"半吉"}, {613, u"半吉"}, {614, u"半吉"}, {615, u"吉"}, {616, u"吉"},
    /* 6 讼 */ {161, u"半吉"}, {162, u"半吉"}, {163, u"半吉"}, {164, u"半吉"}, {165, u"吉"}, {166, u"半吉"},
    /* 7 师 */ {861, u"半凶"}, {862, u"吉"}, {863, u"凶"}, {864, u"半凶"}, {865, u"凶"}, {866, u"半凶"},
    /* 8 比 */ {681, u"半凶"}, {682, u"半凶"}, {683, u"凶"}, {684, u"半凶"}, {685, u"吉"}, {686, u"凶"},
    /* 9 小畜 */ {511, u"半吉"}, {512, u"吉"}, {513, u"半凶"}, {514, u"半吉"}, {515, u"半吉"}, {516, u"半凶"},
    /* 10 履 */ {121, u"半凶"}, {122, u"半吉"}, {123, u"半凶"}, {124, u"半吉"}, {125, u"半凶"}, {126, u"半吉"},
    /* 11 泰 */ {811, u"半吉"}, {812, u"半吉"}, {813, u"半吉"}, {814, u"半吉"}, {815, u"半吉"}, {816, u"半吉"},
    /* 12 否 */ {181, u"半吉"}, {182, u"半凶"}, {183, u"半吉"}, {184, u"半凶"}, {185, u"半吉"}, {186, u"半吉"},
    /* 13 同人 */ {131, u"半吉"}, {132, u"半吉"}, {133, u"半凶"}, {134, u"吉"}, {135, u"半吉"}, {136, u"半吉"},
    /* 14 大有 */ {311, u"半凶"}, {312, u"半吉"}, {313, u"半凶"}, {314, u"半吉"}, {315, u"吉"}, {316, u"吉"},
    /* 15 谦 */ {871, u"吉"}, {872, u"半凶"}, {873, u"吉"}, {874, u"半凶"}, {875, u"半吉"}, {876, u"半吉"},
    /* 16 豫 */ {481, u"半吉"}, {482, u"吉"}, {483, u"半凶"}, {484, u"半吉"}, {485, u"半凶"}, {486, u"半吉"},
    /* 17 随 */ {241, u"吉"}, {242, u"半吉"}, {243, u"半凶"}, {244, u"半吉"}, {245, u"吉"}, {246, u"半凶"},
    /* 18 蛊 */ {751, u"半吉"}, {752, u"半凶"}, {753, u"半凶"}, {754, u"半凶"}, {755, u"半吉"}, {756, u"半吉"},
    /* 19 临 */ {821, u"吉"}, {822, u"凶"}, {823, u"半吉"}, {824, u"吉"}, {825, u"吉"}, {826, u"吉"},
    /* 20 观 */ {581, u"半凶"}, {582, u"半凶"}, {583, u"半凶"}, {584, u"半吉"}, {585, u"半吉"}, {586, u"半吉"},
    /* 21 噬嗑 */ {341, u"半凶"}, {342, u"半凶"}, {343, u"半凶"}, {344, u"半吉"}, {345, u"半凶"}, {346, u"凶"},
    /* 22 贲 */ {731, u"半吉"}, {732, u"半凶"}, {733, u"半凶"}, {734, u"半吉"}, {735, u"吉"}, {736, u"半吉"},
    /* 23 剥 */ {781, u"凶"}, {782, u"半凶"}, {783, u"半凶"}, {784, u"半凶"}, {785, u"半凶"}, {786, u"半吉"},
    /* 24 复 */ {841, u"吉"}, {842, u"吉"}, {843, u"半吉"}, {844, u"半吉"}, {845, u"半凶"}, {846, u"半凶"},
    /* 25 无妄 */ {141, u"吉"}, {142, u"半凶"}, {143, u"半凶"}, {144, u"半吉"}, {145, u"半吉"}, {146, u"凶"},
    /* 26 大畜 */ {711, u"半凶"}, {712, u"半凶"}, {713, u"半吉"}, {714, u"半吉"}, {715, u"吉"}, {716, u"半吉"},
    /* 27 颐 */ {741, u"凶"}, {742, u"半凶"}, {743, u"半凶"}, {744, u"半凶"}, {745, u"半吉"}, {746, u"半吉"},
    /* 28 大过 */ {251, u"半吉"}, {252, u"半吉"}, {253, u"凶"}, {254, u"半吉"}, {255, u"半凶"}, {256, u"凶"},
    /* 29 坎 */ {661, u"半凶"}, {662, u"半凶"}, {663, u"半凶"}, {664, u"半吉"}, {665, u"半吉"}, {666, u"凶"},
    /* 30 离 */ {331, u"半凶"}, {332, u"吉"}, {333, u"凶"}, {334, u"半凶"}, {335, u"吉"}, {336, u"半吉"},
    /* 31 咸 */ {271, u"半吉"}, {272, u"半吉"}, {273, u"半吉"}, {274, u"半吉"}, {275, u"半凶"}, {276, u"半吉"},
    /* 32 恒 */ {451, u"凶"}, {452, u"半凶"}, {453, u"半吉"}, {454, u"半凶"}, {455, u"半凶"}, {456, u"凶"},
    /* 33 遁 */ {171, u"半凶"}, {172, u"半吉"}, {173, u"半吉"}, {174, u"半凶"}, {175, u"吉"}, {176, u"半吉"},
    /* 34 大壮 */ {411, u"凶"}, {412, u"吉"}, {413, u"凶"}, {414, u"吉"}, {415, u"半吉"}, {416, u"半凶"},
    /* 35 晋 */ {381, u"半吉"}, {382, u"半吉"}, {383, u"半吉"}, {384, u"半凶"}, {385, u"半吉"}, {386, u"半吉"},
    /* 36 明夷 */ {831, u"半凶"}, {832, u"半凶"}, {833, u"半凶"}, {834, u"半吉"}, {835, u"半凶"}, {836, u"半凶"},
    /* 37 家人 */ {531, u"半吉"}, {532, u"半凶"}, {533, u"半凶"}, {534, u"吉"}, {535, u"吉"}, {536, u"半吉"},
    /* 38 睽 */ {321, u"半凶"}, {322, u"半吉"}, {323, u"半吉"}, {324, u"半吉"}, {325, u"半吉"}, {326, u"半吉"},
    /* 39 蹇 */ {671, u"半吉"}, {672, u"半吉"}, {673, u"半凶"}, {674, u"半凶"}, {675, u"半凶"}, {676, u"半吉"},
    /* 40 解 */ {461, u"半凶"}, {462, u"吉"}, {463, u"半凶"}, {464, u"半吉"}, {465, u"吉"}, {466, u"半吉"},
    /* 41 损 */ {721, u"半吉"}, {722, u"凶"}, {723, u"半吉"}, {724, u"半凶"}, {725, u"吉"}, {726, u"吉"},
    /* 42 益 */ {541, u"吉"}, {542, u"半吉"}, {543, u"半凶"}, {544, u"半凶"}, {545, u"吉"}, {546, u"半吉"},
    /* 43 夬 */ {211, u"半吉"}, {212, u"半凶"}, {213, u"半凶"}, {214, u"半凶"}, {215, u"半吉"}, {216, u"凶"},
    /* 44 姤 */ {151, u"半吉"}, {152, u"半吉"}, {153, u"半凶"}, {154, u"凶"}, {155, u"半凶"}, {156, u"半凶"},
    /* 45 萃 */ {281, u"半吉"}, {282, u"半凶"}, {283, u"半吉"}, {284, u"吉"}, {285, u"半凶"}, {286, u"半吉"},
    /* 46 升 */ {851, u"吉"}, {852, u"半凶"}, {853, u"半凶"}, {854, u"吉"}, {855, u"吉"}, {856, u"半吉"},
    /* 47 困 */ {261, u"半凶"}, {262, u"半凶"}, {263, u"凶"}, {264, u"半吉"}, {265, u"半凶"}, {266, u"半吉"},
    /* 48 井 */ {651, u"半吉"}, {652, u"半凶"}, {653, u"半凶"}, {654, u"半凶"}, {655, u"半吉"}, {656, u"吉"},
    /* 49 革 */ {231, u"半吉"}, {232, u"吉"}, {233, u"凶"}, {234, u"半凶"}, {235, u"半吉"}, {236, u"半凶"},
    /* 50 鼎 */ {351, u"半凶"}, {352, u"吉"}, {353, u"半凶"}, {354, u"凶"}, {355, u"半凶"}, {356, u"吉"},
    /* 51 震 */ {441, u"吉"}, {442, u"半凶"}, {443, u"半凶"}, {444, u"半吉"}, {445, u"半凶"}, {446, u"半凶"},
    /* 52 艮 */ {771, u"半吉"}, {772, u"半凶"}, {773, u"半吉"}, {774, u"半吉"}, {775, u"半凶"}, {776, u"吉"},
    /* 53 渐 */ {571, u"半吉"}, {572, u"吉"}, {573, u"凶"}, {574, u"半吉"}, {575, u"吉"}, {576, u"吉"},
    /* 54 归妹 */ {421, u"吉"}, {422, u"半吉"}, {423, u"半凶"}, {424, u"半凶"}, {425, u"吉"}, {426, u"半凶"},
    /* 55 丰 */ {431, u"半吉"}, {432, u"半凶"}, {433, u"半吉"}, {434, u"半吉"}, {435, u"吉"}, {436, u"凶"},
    /* 56 旅 */ {371, u"半凶"}, {372, u"半吉"}, {373, u"半凶"}, {374, u"半吉"}, {375, u"半吉"}, {376, u"凶"},
    /* 57 巽 */ {551, u"半凶"}, {552, u"半吉"}, {553, u"半吉"}, {554, u"半凶"}, {555, u"半吉"}, {556, u"凶"},
    /* 58 兑 */ {221, u"吉"}, {222, u"吉"}, {223, u"凶"}, {224, u"半凶"}, {225, u"半凶"}, {226, u"半凶"},
    /* 59 涣 */ {561, u"半吉"}, {562, u"半吉"}, {563, u"半吉"}, {564, u"半吉"}, {565, u"半凶"}, {566, u"半凶"},
    /* 60 节 */ {621, u"半吉"}, {622, u"半凶"}, {623, u"半凶"}, {624, u"半吉"}, {625, u"吉"}, {626, u"半凶"},
    /* 61 中孚 */ {521, u"吉"}, {522, u"半吉"}, {523, u"半凶"}, {524, u"半凶"}, {525, u"半吉"}, {526, u"凶"},
    /* 62 小过 */ {471, u"半凶"}, {472, u"半吉"}, {473, u"半凶"}, {474, u"半凶"}, {475, u"半凶"}, {476, u"凶"},
    /* 63 既济 */ {631, u"半吉"}, {632, u"半吉"}, {633, u"半凶"}, {634, u"半凶"}, {635, u"半吉"}, {636, u"半凶"},
    /* 64 未济 */ {361, u"半凶"}, {362, u"吉"}, {363, u"半凶"}, {364, u"半吉"}, {365, u"吉"}, {366, u"半凶"},
}};

bool ends_without_stop(int key) { return key == 244 || key == 245 || key == 313 || key == 314; }

std::u16string tag_of(std::u16string_view grade) { return u"【" + std::u16string(grade) + u"】"; }

bool allowed_in_text(char16_t c) {
  if (c >= u'\u4E00' && c <= u'\u9FA5') return true;
  return std::u16string_view(u"，。、；？【】").find(c) != std::u16string_view::npos;
}

TEST(Judgements, KeysAreExactlyEveryTrigramPairAndLine) {
  std::set<int> keys;
  for (const auto& g : kGrades) keys.insert(g.key);
  ASSERT_EQ(keys.size(), 384u);
  for (int code = -10; code <= 1000; ++code) {
    const int upper = code / 100, lower = code / 10 % 10, line = code % 10;
    const bool is_key = code >= 100 && upper >= 1 && upper <= 8 && lower >= 1 && lower <= 8 &&
                        line >= 1 && line <= 6;
    EXPECT_EQ(keys.count(code) == 1, is_key) << code;
    EXPECT_EQ(!yaoci(code).empty(), is_key) << code;
  }
}

TEST(Judgements, EveryReadingClosesWithTheTagOfItsGrade) {
  for (const auto& g : kGrades) {
    const std::u16string ending = tag_of(g.grade) + (ends_without_stop(g.key) ? u"" : u"。");
    const std::u16string_view text = yaoci(g.key);
    ASSERT_GE(text.size(), ending.size()) << g.key;
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << g.key;
  }
}

TEST(Judgements, GradesAreSpreadAsTheKeyListGivesThem) {
  int good = 0, fair = 0, poor = 0, bad = 0;
  for (const auto& g : kGrades) {
    good += g.grade == u"吉";
    fair += g.grade == u"半吉";
    poor += g.grade == u"半凶";
    bad += g.grade == u"凶";
  }
  EXPECT_EQ(good, 61);
  EXPECT_EQ(fair, 146);
  EXPECT_EQ(poor, 147);
  EXPECT_EQ(bad, 30);
}

TEST(Judgements, TextsHoldOneTagAndOnlyHanziAndFullWidthPunctuation) {
  for (const auto& g : kGrades) {
    const std::u16string_view text = yaoci(g.key);
    EXPECT_GE(text.size(), 8u) << g.key;
    EXPECT_LE(text.size(), 67u) << g.key;
    EXPECT_EQ(text.find(u'【'), text.rfind(u'【')) << g.key;
    EXPECT_EQ(text.find(u'】'), text.rfind(u'】')) << g.key;
    for (char16_t c : text) EXPECT_TRUE(allowed_in_text(c)) << g.key << " U+" << std::hex << int(c);
  }
}

TEST(Judgements, NoTwoTextsAlikeAndTheTableHoldsItsFullLength) {
  std::set<std::u16string_view> texts;
  std::size_t characters = 0;
  for (const auto& g : kGrades) {
    texts.insert(yaoci(g.key));
    characters += yaoci(g.key).size();
  }
  EXPECT_EQ(texts.size(), 384u);
  EXPECT_EQ(characters, 10292u);
}

TEST(Judgements, TheReadingOf326IsTheLongestAndNoOtherIsAsLong) {
  const std::size_t longest = yaoci(326).size();
  EXPECT_EQ(longest, 67u);
  for (const auto& g : kGrades) {
    if (g.key == 326) continue;
    EXPECT_LT(yaoci(g.key).size(), longest) << g.key;
  }
}

struct Quoted {
  int key;
  std::u16string_view text;
};

class QuotedReading : public testing::TestWithParam<Quoted> {};

// Each case named by its key: 111.
std::string key_name(const testing::TestParamInfo<Quoted>& info) {
  return std::to_string(info.param.key);
}

TEST_P(QuotedReading, StandsWordForWord) { EXPECT_EQ(yaoci(GetParam().key), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Judgements, QuotedReading,
    testing::Values(
        Quoted{111, u"你有能力去完成一件事，但考虑到身边的人，为免遭嫉妒，还是隐忍为好【半吉】。"},
        Quoted{112, u"你的能力已为众人所见，利于会见对你有影响力的重要人物【半吉】。"},
        Quoted{113, u"时刻保持警惕，可能有危险的事情发生【半凶】。"},
        Quoted{885, u"只要不偏激行事，就可获吉祥【吉】。"},
        Quoted{886, u"尽力一战，其结果将影响你的前途【半凶】。"},
        Quoted{863, u"可能遭遇重大损失【凶】。"},
        Quoted{412, u"贵人相助【吉】。"},
        Quoted{284, u"非常吉利【吉】。"},
        Quoted{326, u"多方矛盾变成双方对立，你看到莫名其妙的一群人，先拉开弓，然后又放下弓箭，对方并非劫匪，而是迎亲的。此刻前往，若遇雨则可获吉祥【半吉】。"},
        Quoted{245, u"得到大家的信任【吉】"},
        Quoted{366, u"朋友想请你喝酒，喝酒本身没有问题，但喝酒不可过量，提防酒后误事【半凶】。"}),
key_name);

TEST(Judgements, CodesThatAreNoKeyGiveTheEmptyText) {
  for (int code : {0, 101, 110, 117, 118, 119, 190, 191, 887, 888, 911, -111, -1, 1111, 2147483647})
    EXPECT_TRUE(yaoci(code).empty()) << code;
}

}  // namespace
}  // namespace qingwu
