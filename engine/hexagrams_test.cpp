// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a plum-blossom reader looks for beside the reading: the classical line statement,
// the changed and the nuclear hexagram, 体 and 用.
#include <gtest/gtest.h>

#include <map>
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

// The 64 hexagrams by name as the classics draw them, lines from the bottom, '1' for yang: written
// out from the received sequence, not from the trigrams of the engine's table.
const std::map<std::u16string_view, std::string_view>& drawn_by_name() {
  static const std::map<std::u16string_view, std::string_view> kDrawn = {
      {u"乾", "111111"},   {u"坤", "000000"},   {u"屯", "100010"},   {u"蒙", "010001"},
      {u"需", "111010"},   {u"讼", "010111"},   {u"师", "010000"},   {u"比", "000010"},
      {u"小畜", "111011"}, {u"履", "110111"},   {u"泰", "111000"},   {u"否", "000111"},
      {u"同人", "101111"}, {u"大有", "111101"}, {u"谦", "001000"},   {u"豫", "000100"},
      {u"随", "100110"},   {u"蛊", "011001"},   {u"临", "110000"},   {u"观", "000011"},
      {u"噬嗑", "100101"}, {u"贲", "101001"},   {u"剥", "000001"},   {u"复", "100000"},
      {u"无妄", "100111"}, {u"大畜", "111001"}, {u"颐", "100001"},   {u"大过", "011110"},
      {u"坎", "010010"},   {u"离", "101101"},   {u"咸", "001110"},   {u"恒", "011100"},
      {u"遁", "001111"},   {u"大壮", "111100"}, {u"晋", "000101"},   {u"明夷", "101000"},
      {u"家人", "101011"}, {u"睽", "110101"},   {u"蹇", "001010"},   {u"解", "010100"},
      {u"损", "110001"},   {u"益", "100011"},   {u"夬", "111110"},   {u"姤", "011111"},
      {u"萃", "000110"},   {u"升", "011000"},   {u"困", "010110"},   {u"井", "011010"},
      {u"革", "101110"},   {u"鼎", "011101"},   {u"震", "100100"},   {u"艮", "001001"},
      {u"渐", "001011"},   {u"归妹", "110100"}, {u"丰", "101100"},   {u"旅", "001101"},
      {u"巽", "011011"},   {u"兑", "110110"},   {u"涣", "010011"},   {u"节", "110010"},
      {u"中孚", "110011"}, {u"小过", "001100"}, {u"既济", "101010"}, {u"未济", "010101"},
  };
  return kDrawn;
}

std::string drawn_lines(const DrawnHexagram& d) {
  std::string lines;
  for (bool yang : d.yang) lines += yang ? '1' : '0';
  return lines;
}

struct FiguresCase {
  GuaCode code;
  std::u16string_view cast, nuclear, changed;
  int moving_line;
  bool ti_above;
  std::u16string_view told;
};

class DrawnFigures : public testing::TestWithParam<FiguresCase> {};

TEST_P(DrawnFigures, ShowTheThreeHexagramsLineByLine) {
  const FiguresCase& c = GetParam();
  const Figures f = guaxiang(c.code);
  const std::pair<const DrawnHexagram&, std::u16string_view> figures[] = {
      {f.cast, c.cast}, {f.nuclear, c.nuclear}, {f.changed, c.changed}};
  for (const auto& [drawn, name] : figures) {
    ASSERT_NE(drawn.hexagram, nullptr);
    EXPECT_EQ(drawn.hexagram->name, name);
    EXPECT_EQ(drawn_lines(drawn), drawn_by_name().at(name)) << test_names::of_text(name);
  }
  EXPECT_EQ(f.moving_line, c.moving_line);
  EXPECT_EQ(f.ti_above, c.ti_above);
  EXPECT_EQ(figures_text(c.code), c.told);
}

// 比 上六, and one code for each trigram doubled, at every line from the first to the top.
INSTANTIATE_TEST_SUITE_P(
    KingWen, DrawnFigures,
    testing::Values(
        // 坤 below is 体, 坎 above with the moving top line 用.
        FiguresCase{{6, 8, 6}, u"比", u"剥", u"观", 6, false, u"本卦比，上六动；互卦剥；变卦观"},
        FiguresCase{{1, 1, 1}, u"乾", u"乾", u"姤", 1, true, u"本卦乾，初九动；互卦乾；变卦姤"},
        FiguresCase{
            {2, 2, 5}, u"兑", u"家人", u"归妹", 5, false, u"本卦兑，九五动；互卦家人；变卦归妹"},
        FiguresCase{
            {3, 3, 3}, u"离", u"大过", u"噬嗑", 3, true, u"本卦离，九三动；互卦大过；变卦噬嗑"},
        FiguresCase{{4, 4, 4}, u"震", u"蹇", u"复", 4, false, u"本卦震，九四动；互卦蹇；变卦复"},
        FiguresCase{{5, 5, 2}, u"巽", u"睽", u"渐", 2, true, u"本卦巽，九二动；互卦睽；变卦渐"},
        FiguresCase{{6, 6, 6}, u"坎", u"颐", u"涣", 6, false, u"本卦坎，上六动；互卦颐；变卦涣"},
        FiguresCase{{7, 7, 1}, u"艮", u"解", u"贲", 1, true, u"本卦艮，初六动；互卦解；变卦贲"},
        FiguresCase{{8, 8, 1}, u"坤", u"坤", u"复", 1, true, u"本卦坤，初六动；互卦坤；变卦复"}),
    code_name);

// Every code against the classics' drawings: the cast hexagram as named, the changed one that
// line turned, the nuclear one lines 2 to 4 below 3 to 5, worked out here from the drawn lines.
TEST(DrawnFigures, AgreeWithTheClassicsForEveryCode) {
  for (const GuaCode code : all_codes()) {
    const Figures f = guaxiang(code);
    const std::string cast = std::string(drawn_by_name().at(f.cast.hexagram->name));
    EXPECT_EQ(drawn_lines(f.cast), cast) << code.number();
    std::string turned = cast;
    turned[code.line - 1] = cast[code.line - 1] == '1' ? '0' : '1';
    EXPECT_EQ(drawn_lines(f.changed), turned) << code.number();
    EXPECT_EQ(drawn_by_name().at(f.changed.hexagram->name), turned) << code.number();
    const std::string inner = cast.substr(1, 3) + cast.substr(2, 3);
    EXPECT_EQ(drawn_lines(f.nuclear), inner) << code.number();
    EXPECT_EQ(drawn_by_name().at(f.nuclear.hexagram->name), inner) << code.number();
    // 体 and 用 as tiyong tells them.
    const TiYong t = tiyong(code);
    EXPECT_EQ(f.ti_above ? code.upper : code.lower, t.ti) << code.number();
  }
}

TEST(DrawnFigures, AreToldInTheScriptInUse) {
  EXPECT_EQ(figures_text({6, 8, 6}, Script::traditional), u"本卦比，上六動；互卦剝；變卦觀");
  EXPECT_EQ(figures_text({7, 1, 2}, Script::traditional), u"本卦大畜，九二動；互卦歸妹；變卦賁");
}

}  // namespace
}  // namespace qingwu
