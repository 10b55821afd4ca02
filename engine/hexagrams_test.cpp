// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a plum-blossom reader looks for beside the reading: the classical line statement,
// the changed and the nuclear hexagram, 体 and 用.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/test_names.h"

namespace qingwu {
namespace {

// Each case named by its code: 686.
constexpr auto code_name = [](const auto& info) {
  return std::to_string(info.param.code.number());
};

// Every code a cast can give: upper and lower trigram 1..8, line 1..6.
std::vector<GuaCode> all_codes() {
  std::vector<GuaCode> codes;
  for (int upper = 1; upper <= 8; ++upper)
    for (int lower = 1; lower <= 8; ++lower)
      for (int line = 1; line <= 6; ++line) codes.push_back({upper, lower, line});
  return codes;
}

// The six lines of a hexagram from the bottom, '1' for yang, written out by trigram.
std::string lines_of(int upper, int lower) {
  constexpr const char* kTrigramLines[] = {"111", "110", "101", "100", "011", "010", "001", "000"};
  return std::string(kTrigramLines[lower - 1]) + kTrigramLines[upper - 1];
}

struct StatementCase {
  GuaCode code;
  std::u16string_view statement;
};

class LineStatements : public testing::TestWithParam<StatementCase> {};

TEST_P(LineStatements, QuoteTheClassicalTextOfTheMovingLine) {
  EXPECT_EQ(line_statement(GetParam().code), GetParam().statement);
}

INSTANTIATE_TEST_SUITE_P(
    KingWen, LineStatements,
    testing::Values(StatementCase{{1, 1, 1}, u"潜龙勿用。"},
                    StatementCase{{8, 8, 6}, u"龙战于野，其血玄黄。"},
                    StatementCase{{6, 8, 6}, u"比之无首，凶。"},
                    StatementCase{{6, 4, 1}, u"磐桓；利居贞，利建侯。"},
                    StatementCase{
                        {3, 2, 6},
                        u"睽孤，见豕负涂，载鬼一车，先张之弧，后说之弧，匪寇婚媾，往遇雨则吉。"},
                    StatementCase{{3, 6, 6}, u"有孚于饮酒，无咎，濡其首，有孚失是。"}),
    code_name);

TEST(LineStatements, EveryLineHasAStatementOfItsOwn) {
  std::set<std::u16string_view> seen;
  for (const GuaCode code : all_codes()) {
    const std::u16string_view statement = line_statement(code);
    EXPECT_TRUE(statement.ends_with(u"。")) << code.number();
    EXPECT_TRUE(seen.insert(statement).second) << code.number();
  }
}

struct HexagramCase {
  GuaCode code;
  std::u16string_view changed;
  std::u16string_view nuclear;
};

class ChangedAndNuclear : public testing::TestWithParam<HexagramCase> {};

TEST_P(ChangedAndNuclear, FollowTheMovingLineAndTheInnerLines) {
  EXPECT_EQ(biangua(GetParam().code).name, GetParam().changed);
  EXPECT_EQ(hugua(GetParam().code).name, GetParam().nuclear);
}

INSTANTIATE_TEST_SUITE_P(KingWen, ChangedAndNuclear,
                         testing::Values(HexagramCase{{6, 8, 6}, u"观", u"剥"},     // 比 上六
                                         HexagramCase{{1, 1, 1}, u"姤", u"乾"},     // 乾 初九
                                         HexagramCase{{8, 8, 1}, u"复", u"坤"},     // 坤 初六
                                         HexagramCase{{6, 3, 3}, u"屯", u"未济"},   // 既济 九三
                                         HexagramCase{{8, 1, 5}, u"需", u"归妹"},   // 泰 六五
                                         HexagramCase{{3, 2, 6}, u"归妹", u"既济"}  // 睽 上九
                                         ),
                         code_name);

TEST(ChangedAndNuclear, TheChangedHexagramDiffersInTheMovingLineAlone) {
  for (const GuaCode code : all_codes()) {
    const std::string original = lines_of(code.upper, code.lower);
    const Hexagram& changed = biangua(code);
    const std::string turned = lines_of(changed.upper, changed.lower);
    for (int place = 1; place <= 6; ++place) {
      EXPECT_EQ(turned[place - 1] != original[place - 1], place == code.line)
          << code.number() << " line " << place;
    }
  }
}

TEST(ChangedAndNuclear, TheNuclearHexagramTakesLinesTwoToFourAndThreeToFive) {
  for (const GuaCode code : all_codes()) {
    const std::string original = lines_of(code.upper, code.lower);
    const Hexagram& nuclear = hugua(code);
    EXPECT_EQ(lines_of(nuclear.upper, nuclear.lower), original.substr(1, 3) + original.substr(2, 3))
        << code.number();
  }
}

struct TiYongCase {
  GuaCode code;
  TiYong expected;
  std::u16string_view relation;
};

class TiAndYong : public testing::TestWithParam<TiYongCase> {};

TEST_P(TiAndYong, TheTrigramWithTheMovingLineIsYong) {
  EXPECT_EQ(tiyong(GetParam().code), GetParam().expected);
  EXPECT_EQ(relation_name(tiyong(GetParam().code).relation), GetParam().relation);
}

// One case of each relation, 体 first: 乾 金, 兑 金, 离 火, 震 木, 巽 木, 坎 水, 艮 土, 坤 土.
INSTANTIATE_TEST_SUITE_P(
    Phases, TiAndYong,
    testing::Values(
        TiYongCase{{6, 8, 6}, {8, 6, Relation::ti_ke_yong}, u"体克用"},     // 比 上六: 土克水
        TiYongCase{{1, 1, 1}, {1, 1, Relation::bi_he}, u"比和"},            // 乾 初九: 金金
        TiYongCase{{1, 8, 3}, {1, 8, Relation::yong_sheng_ti}, u"用生体"},  // 否 六三: 土生金
        TiYongCase{{1, 6, 1}, {1, 6, Relation::ti_sheng_yong}, u"体生用"},  // 讼 初六: 金生水
        TiYongCase{{2, 3, 1}, {2, 3, Relation::yong_ke_ti}, u"用克体"},     // 革 初九: 火克金
        TiYongCase{{2, 3, 6}, {3, 2, Relation::ti_ke_yong}, u"体克用"},     // 革 上六: 火克金
        TiYongCase{{4, 5, 4}, {5, 4, Relation::bi_he}, u"比和"}),
    code_name);  // 恒 九四: 木木

TEST(TiAndYong, TrigramsGoToTheirPhases) {
  constexpr std::u16string_view kPhases[] = {u"金", u"金", u"火", u"木",
                                             u"木", u"水", u"土", u"土"};
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(phase_name(trigram_phase(t)), kPhases[t - 1]) << t;
}

}  // namespace
}  // namespace qingwu
