// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the hexagrams, trigrams and lines, for telling how a reading was cast, and what a
// plum-blossom reader looks for beside it: the line's classical statement, the changed and the
// nuclear hexagram, 体 and 用 with the relation of their phases.
#include <array>

#include "engine/detail.h"
#include "engine/engine.h"
#include "engine/line_statements.h"
#include "engine/traditional_texts.h"

namespace qingwu {
namespace detail {

// King Wen order, like the readings: number, name, upper and lower trigram.
// clang-format off
constexpr std::array<Hexagram, 64> kHexagrams = {{
    {1, u"乾", 1, 1},
    {2, u"坤", 8, 8},
    {3, u"屯", 6, 4},
    {4, u"蒙", 7, 6},
    {5, u"需", 6, 1},
    {6, u"讼", 1, 6},
    {7, u"师", 8, 6},
    {8, u"比", 6, 8},
    {9, u"小畜", 5, 1},
    {10, u"履", 1, 2},
    {11, u"泰", 8, 1},
    {12, u"否", 1, 8},
    {13, u"同人", 1, 3},
    {14, u"大有", 3, 1},
    {15, u"谦", 8, 7},
    {16, u"豫", 4, 8},
    {17, u"随", 2, 4},
    {18, u"蛊", 7, 5},
    {19, u"临", 8, 2},
    {20, u"观", 5, 8},
    {21, u"噬嗑", 3, 4},
    {22, u"贲", 7, 3},
    {23, u"剥", 7, 8},
    {24, u"复", 8, 4},
    {25, u"无妄", 1, 4},
    {26, u"大畜", 7, 1},
    {27, u"颐", 7, 4},
    {28, u"大过", 2, 5},
    {29, u"坎", 6, 6},
    {30, u"离", 3, 3},
    {31, u"咸", 2, 7},
    {32, u"恒", 4, 5},
    {33, u"遁", 1, 7},
    {34, u"大壮", 4, 1},
    {35, u"晋", 3, 8},
    {36, u"明夷", 8, 3},
    {37, u"家人", 5, 3},
    {38, u"睽", 3, 2},
    {39, u"蹇", 6, 7},
    {40, u"解", 4, 6},
    {41, u"损", 7, 2},
    {42, u"益", 5, 4},
    {43, u"夬", 2, 1},
    {44, u"姤", 1, 5},
    {45, u"萃", 2, 8},
    {46, u"升", 8, 5},
    {47, u"困", 2, 6},
    {48, u"井", 6, 5},
    {49, u"革", 2, 3},
    {50, u"鼎", 3, 5},
    {51, u"震", 4, 4},
    {52, u"艮", 7, 7},
    {53, u"渐", 5, 7},
    {54, u"归妹", 4, 2},
    {55, u"丰", 4, 3},
    {56, u"旅", 3, 7},
    {57, u"巽", 5, 5},
    {58, u"兑", 2, 2},
    {59, u"涣", 5, 6},
    {60, u"节", 6, 2},
    {61, u"中孚", 5, 2},
    {62, u"小过", 4, 7},
    {63, u"既济", 6, 3},
    {64, u"未济", 3, 6},
}};
// clang-format on

// The Earlier-Heaven numbers 1..8 and the lines of each trigram, bottom line in bit 0 (1 = yang).
constexpr std::array<std::u16string_view, 8> kTrigramNames = {u"乾", u"兑", u"离", u"震",
                                                              u"巽", u"坎", u"艮", u"坤"};
constexpr std::array<int, 8> kTrigramLines = {0b111, 0b011, 0b101, 0b001,
                                              0b110, 0b010, 0b100, 0b000};

// Line names by place 1..6, yang then yin.
constexpr std::array<std::array<std::u16string_view, 2>, 6> kLineNames = {{
    {u"初九", u"初六"},
    {u"九二", u"六二"},
    {u"九三", u"六三"},
    {u"九四", u"六四"},
    {u"九五", u"六五"},
    {u"上九", u"上六"},
}};

// Position in kHexagrams of each pair of trigrams, upper then lower.
constexpr std::array<std::array<int, 8>, 8> make_hexagram_index() {
  std::array<std::array<int, 8>, 8> index{};
  for (int i = 0; i < 64; ++i) index[kHexagrams[i].upper - 1][kHexagrams[i].lower - 1] = i;
  return index;
}
constexpr auto kHexagramIndex = make_hexagram_index();

// The statements stand in the order of kHexagrams, six to a hexagram, lines 1 to 6.
constexpr bool statements_follow_the_hexagrams() {
  for (int i = 0; i < 384; ++i) {
    const int key = kLineStatements[i].key;
    const Hexagram& h = kHexagrams[i / 6];
    if (key != 100 * h.upper + 10 * h.lower + i % 6 + 1) return false;
  }
  return true;
}
static_assert(statements_follow_the_hexagrams());

// The trigram of three lines, bottom line in bit 0.
constexpr std::array<int, 8> make_trigram_of_lines() {
  std::array<int, 8> trigram{};
  for (int t = 0; t < 8; ++t) trigram[kTrigramLines[t]] = t + 1;
  return trigram;
}
constexpr auto kTrigramOfLines = make_trigram_of_lines();

// A code whose trigrams lie outside 1..8 or whose line lies outside 1..6 is read as casting reads
// a sum, so that no lookup reaches past its table.
constexpr GuaCode in_range(GuaCode code) {
  return {wrap(code.upper, 8), wrap(code.lower, 8), wrap(code.line, 6)};
}

// The six lines of a code's hexagram, line 1 in bit 0.
constexpr int lines_of(GuaCode code) {
  return kTrigramLines[code.upper - 1] << 3 | kTrigramLines[code.lower - 1];
}

const Hexagram& hexagram_of_lines(int lines) {
  return hexagram_of({kTrigramOfLines[lines >> 3 & 0b111], kTrigramOfLines[lines & 0b111], 1});
}

// 乾兑 金, 离 火, 震巽 木, 坎 水, 艮坤 土, by the Earlier-Heaven numbers.
constexpr std::array<Phase, 8> kTrigramPhases = {Phase::metal, Phase::metal, Phase::fire,
                                                 Phase::wood,  Phase::wood,  Phase::water,
                                                 Phase::earth, Phase::earth};
constexpr std::array<std::u16string_view, 5> kPhaseNames = {u"金", u"木", u"水", u"火", u"土"};
// Each phase gives birth to the next (金生水, 水生木, 木生火, 火生土, 土生金) and overcomes the
// one after that (金克木, 木克土, 土克水, 水克火, 火克金).
constexpr std::array<Phase, 5> kBirthOrder = {Phase::metal, Phase::water, Phase::wood, Phase::fire,
                                              Phase::earth};
constexpr int birth_place(Phase phase) {
  for (int i = 0; i < 5; ++i)
    if (kBirthOrder[i] == phase) return i;
  return 0;
}

constexpr std::array<std::u16string_view, 5> kRelationNames = {u"用生体", u"体克用", u"比和",
                                                               u"体生用", u"用克体"};

}  // namespace detail

const Hexagram& hexagram_of(GuaCode code) {
  code = detail::in_range(code);
  return detail::kHexagrams[detail::kHexagramIndex[code.upper - 1][code.lower - 1]];
}

char16_t hexagram_symbol(const Hexagram& hexagram) {
  return static_cast<char16_t>(0x4DC0 + hexagram.number - 1);
}

std::u16string_view hexagram_name(const Hexagram& hexagram, Script script) {
  return script == Script::traditional ? detail::kHexagramNamesTraditional[hexagram.number - 1]
                                       : hexagram.name;
}

std::u16string_view trigram_name(int trigram, Script script) {
  return (script == Script::traditional ? detail::kTrigramNamesTraditional
                                        : detail::kTrigramNames)[detail::wrap(trigram, 8) - 1];
}

std::u16string_view line_name(GuaCode code) {
  code = detail::in_range(code);
  const int place = code.line;
  const int trigram = place <= 3 ? code.lower : code.upper;
  const bool yang = detail::kTrigramLines[trigram - 1] >> ((place - 1) % 3) & 1;
  return detail::kLineNames[place - 1][yang ? 0 : 1];
}

std::u16string_view line_statement(GuaCode code, Script script) {
  code = detail::in_range(code);
  const int row = 6 * detail::kHexagramIndex[code.upper - 1][code.lower - 1] + code.line - 1;
  return script == Script::traditional ? detail::kLineStatementsTraditional[row]
                                       : detail::kLineStatements[row].text;
}

const Hexagram& biangua(GuaCode code) {
  code = detail::in_range(code);
  return detail::hexagram_of_lines(detail::lines_of(code) ^ 1 << (code.line - 1));
}

const Hexagram& hugua(GuaCode code) {
  const int lines = detail::lines_of(detail::in_range(code));
  return detail::hexagram_of_lines((lines >> 2 & 0b111) << 3 | (lines >> 1 & 0b111));
}

std::u16string_view phase_name(Phase phase) { return detail::kPhaseNames[static_cast<int>(phase)]; }

Phase trigram_phase(int trigram) { return detail::kTrigramPhases[detail::wrap(trigram, 8) - 1]; }

std::u16string_view relation_name(Relation relation, Script script) {
  return (script == Script::traditional ? detail::kRelationNamesTraditional
                                        : detail::kRelationNames)[static_cast<int>(relation)];
}

TiYong tiyong(GuaCode code) {
  code = detail::in_range(code);
  const bool moving_above = code.line > 3;
  TiYong t{moving_above ? code.lower : code.upper, moving_above ? code.upper : code.lower,
           Relation::bi_he};
  // Steps from the phase of 体 to that of 用 along the cycle of birth.
  const int steps =
      (detail::birth_place(trigram_phase(t.yong)) - detail::birth_place(trigram_phase(t.ti)) + 5) %
      5;
  constexpr std::array<Relation, 5> kByStep = {Relation::bi_he, Relation::ti_sheng_yong,
                                               Relation::ti_ke_yong, Relation::yong_ke_ti,
                                               Relation::yong_sheng_ti};
  t.relation = kByStep[steps];
  return t;
}

namespace {

DrawnHexagram drawn(const Hexagram& hexagram) {
  DrawnHexagram d{&hexagram, {}};
  const int lines = detail::lines_of({hexagram.upper, hexagram.lower, 1});
  for (int i = 0; i < 6; ++i) d.yang[i] = (lines >> i & 1) != 0;
  return d;
}

}  // namespace

Figures guaxiang(GuaCode code) {
  code = detail::in_range(code);
  // 体 is the trigram without the moving line.
  return {drawn(hexagram_of(code)), drawn(hugua(code)), drawn(biangua(code)), code.line,
          code.line <= 3};
}

std::u16string figures_text(GuaCode code, Script script) {
  const bool traditional = script == Script::traditional;
  std::u16string text = u"本卦";
  text += hexagram_name(hexagram_of(code), script);
  text += u"，";
  text += line_name(code);
  text += traditional ? u"動；互卦" : u"动；互卦";
  text += hexagram_name(hugua(code), script);
  text += traditional ? u"；變卦" : u"；变卦";
  text += hexagram_name(biangua(code), script);
  return text;
}

}  // namespace qingwu
