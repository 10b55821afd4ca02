// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the engine's texts in traditional characters and of names counted in traditional.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "judgements/judgements.h"

namespace qingwu {
namespace {

EntryFields person(std::u16string name) {
  return {std::move(name), u"1990", u"6", u"15", u"9", Gender::female};
}

constexpr Moment k10June14h{2009, 6, 10, 14};

TEST(TraditionalNames, CountEveryCharacterThatTheTableOrUnihanGivesStrokes) {
  const struct {
    std::u16string name;
    std::int64_t simplified;
    std::int64_t traditional;
  } cases[] = {
      {u"張小明", 11, 22},                  // 張 is not in the table: 11 strokes by Unihan
      {u"劉陳黃趙", 0, 15 + 11 + 12 + 14},  // Taiwan's standard: 陳 with 阝 in 3 strokes
      {u"王小明", 15, 15},                  // the table's own characters keep their groups
      {u"卜", 0, 2},                        // missing from the table, counted in traditional
      {u"\U00020000王", 4, 2 + 4},          // 𠀀, outside the Basic Multilingual Plane
      {u"A王\xD800", 4, 4},                 // letters and a lone surrogate add nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cast(Horizon::year, person(c.name), k10June14h).strokes, c.simplified);
    EXPECT_EQ(
        cast(Horizon::year, person(c.name), k10June14h, Edition(), Script::traditional).strokes,
        c.traditional);
  }
}

TEST(TraditionalNames, ZhangXiaomingCastsTheReadingOf22StrokesInTraditional) {
  const Casting c =
      cast(Horizon::year, person(u"張小明"), k10June14h, Edition(), Script::traditional);
  EXPECT_EQ(c.code, qigua(22 + 27, 2));
  EXPECT_EQ(c.code, (GuaCode{1, 3, 3}));
  EXPECT_EQ(c.text, u"在草叢裡埋下伏兵，又登上高丘張望，三年也不敢動手【半凶】。");
  EXPECT_EQ(c.statement, u"伏戎于莽，升其高陵，三歲不興。");
  EXPECT_EQ(cast(Horizon::year, person(u"張小明"), k10June14h).code, qigua(11 + 27, 2));
}

TEST(StrokeCounts, ChenXiaomingCountsByTheScriptAndTheCountChosen) {
  const struct {
    std::u16string name;
    Script script;
    StrokeCount count;
    std::int64_t strokes;
  } cases[] = {
      {u"陳小明", Script::traditional, StrokeCount::standard, 22},
      {u"陳小明", Script::traditional, StrokeCount::kangxi, 27},
      {u"陳小明", Script::simplified, StrokeCount::kangxi, 27},
      {u"陈小明", Script::simplified, StrokeCount::standard, 18},
      {u"陈小明", Script::simplified, StrokeCount::kangxi, 27},
      {u"陈小明", Script::traditional, StrokeCount::standard, 18},  // 陈 keeps its group, 7
      {u"張小明", Script::simplified, StrokeCount::standard, 11},   // 張 adds 0 in simplified
      {u"魏静", Script::simplified, StrokeCount::kangxi, 34},       // 魏 18, 静 as 靜 16
      {u"魏静", Script::simplified, StrokeCount::standard, 31},
      {u"魏靜", Script::traditional, StrokeCount::kangxi, 34},
  };
  for (const auto& c : cases) {
    const Casting cast_ =
        cast(Horizon::year, person(c.name), k10June14h, Edition(), c.script, c.count);
    EXPECT_EQ(cast_.strokes, c.strokes);
    EXPECT_EQ(cast_.code, qigua(c.strokes + 27, 2));
    EXPECT_EQ(forecast(Horizon::year, person(c.name), k10June14h, Edition(), c.script, c.count),
              cast_.text);
  }
  // The standard count is the default.
  EXPECT_EQ(
      cast(Horizon::year, person(u"陳小明"), k10June14h, Edition(), Script::traditional).strokes,
      22);
}

TEST(StrokeCounts, TheKangxiDetailsShowTheFormCountedAndWhereTheDictionaryHasNone) {
  for (Script script : {Script::simplified, Script::traditional}) {
    const ForecastDetails d = explain(Horizon::year, person(u"陈叶陳𰻝王"), k10June14h,
                                      Edition(), script, StrokeCount::kangxi);
    ASSERT_EQ(d.characters.size(), 5u);
    EXPECT_EQ(d.characters[0].form, u"陳");
    EXPECT_EQ(d.characters[0].strokes, 16);
    EXPECT_EQ(d.characters[1].form, u"葉");
    EXPECT_EQ(d.characters[1].strokes, 15);
    EXPECT_EQ(d.characters[2].form, u"");  // a traditional character is its own form
    EXPECT_EQ(d.characters[2].strokes, 16);
    EXPECT_FALSE(d.characters[2].without_kangxi);
    // 𰻝 has no entry: the script's own count, none in simplified.
    EXPECT_TRUE(d.characters[3].without_kangxi);
    EXPECT_EQ(d.characters[3].strokes, script == Script::traditional ? 43 : 0);
    EXPECT_EQ(d.some_uncounted, script == Script::simplified);
    EXPECT_EQ(d.characters[4].strokes, 4);
    EXPECT_EQ(d.casting.strokes, 16 + 15 + 16 + d.characters[3].strokes + 4);
  }
  // 魏静 in 简体: 魏 by its radical 鬼 in ten strokes, 静 as 靜; in 繁體 庄 is written as it is.
  const ForecastDetails w = explain(Horizon::year, person(u"魏静庄"), k10June14h, Edition(),
                                    Script::simplified, StrokeCount::kangxi);
  ASSERT_EQ(w.characters.size(), 3u);
  EXPECT_EQ(w.characters[0].form, u"");
  EXPECT_EQ(w.characters[0].strokes, 18);
  EXPECT_EQ(w.characters[1].form, u"靜");
  EXPECT_EQ(w.characters[1].strokes, 16);
  EXPECT_EQ(w.characters[2].form, u"莊");
  EXPECT_EQ(w.characters[2].strokes, 13);
  EXPECT_EQ(w.casting.strokes, 18 + 16 + 13);
  const ForecastDetails z = explain(Horizon::year, person(u"庄"), k10June14h, Edition(),
                                    Script::traditional, StrokeCount::kangxi);
  EXPECT_EQ(z.characters[0].form, u"");
  EXPECT_EQ(z.characters[0].strokes, 6);
  // By the standard count no form is shown.
  const ForecastDetails s = explain(Horizon::year, person(u"陈"), k10June14h);
  EXPECT_EQ(s.characters[0].form, u"");
  EXPECT_FALSE(s.characters[0].without_kangxi);
}

TEST(TraditionalNames, TheDetailsShowEachCharactersCount) {
  const ForecastDetails t =
      explain(Horizon::year, person(u"張\U00020000A"), k10June14h, Edition(), Script::traditional);
  ASSERT_EQ(t.characters.size(), 3u);
  EXPECT_EQ(t.characters[0].strokes, 11);
  EXPECT_EQ(t.characters[1].character, u"\U00020000");
  EXPECT_EQ(t.characters[1].strokes, 2);
  EXPECT_EQ(t.characters[2].strokes, 0);
  EXPECT_TRUE(t.some_uncounted);
  EXPECT_FALSE(t.some_counted_in_traditional);

  const ForecastDetails s = explain(Horizon::year, person(u"張\U00020000A"), k10June14h);
  EXPECT_EQ(s.characters[0].strokes, 0);
  EXPECT_EQ(s.characters[1].strokes, 0);
  EXPECT_TRUE(s.some_counted_in_traditional);
}

TEST(TraditionalNames, OnlyCharactersThatWouldCountTellTheSimplifiedUserToSwitch) {
  const struct {
    std::u16string name;
    bool would_count;
  } cases[] = {{u"王小明", false}, {u"王AB", false}, {u"王小明張", true}, {u"\U00020000", true}};
  for (const auto& c : cases)
    EXPECT_EQ(explain(Horizon::year, person(c.name), k10June14h).some_counted_in_traditional,
              c.would_count);
}

TEST(TraditionalTexts, TheEntryChecksSpeakTraditional) {
  EntryFields no_name = person(u"");
  EntryFields no_gender = person(u"王");
  no_gender.gender = Gender::none;
  EntryFields bad_year = person(u"王");
  bad_year.birth_year = u"1888";
  EntryFields no_hour = person(u"王");
  no_hour.birth_hour = u"";
  const struct {
    EntryFields entries;
    std::u16string_view message;
  } cases[] = {
      {no_name, u"姓名不能為空，請完整填寫！"},
      {no_gender, u"請選擇性別!"},
      {bad_year, u"請正確填寫出生年份！"},
      {no_hour, u"出生時刻不能為空，請完整填寫！"},
  };
  for (const auto& c : cases) EXPECT_EQ(jiaoyan(c.entries, Script::traditional), c.message);
  EXPECT_EQ(jiaoyan(no_name), u"姓名不能为空，请完整填写！");
}

TEST(TraditionalTexts, OutsideTheSpanTheCoverageMessageIsTraditional) {
  EXPECT_EQ(
      forecast(Horizon::day, person(u"王"), {2030, 6, 10, 14}, Edition(), Script::traditional),
      u"對不起，電腦系統時間已超出本版本服務範圍！");
  EXPECT_EQ(coverage_message(Script::simplified), kCoverageMessage);
}

TEST(TraditionalTexts, NamesFollowTheScript) {
  EXPECT_EQ(hexagram_name(hexagram_of({1, 6, 1}), Script::traditional), u"訟");
  EXPECT_EQ(hexagram_name(hexagram_of({1, 6, 1}), Script::simplified), u"讼");
  // The classical names keep the received text's forms: 无妄, and 咸 (not 鹹).
  EXPECT_EQ(hexagram_name(hexagram_of({1, 4, 1}), Script::traditional), u"无妄");
  EXPECT_EQ(hexagram_name(hexagram_of({2, 7, 1}), Script::traditional), u"咸");
  EXPECT_EQ(hexagram_name(hexagram_of({6, 3, 1}), Script::traditional), u"既濟");
  EXPECT_EQ(trigram_name(2, Script::traditional), u"兌");
  EXPECT_EQ(trigram_name(3, Script::traditional), u"離");
  EXPECT_EQ(relation_name(Relation::yong_sheng_ti, Script::traditional), u"用生體");
  // The five phases' overcoming is written 剋 in Taiwan.
  EXPECT_EQ(relation_name(Relation::ti_ke_yong, Script::traditional), u"體剋用");
  EXPECT_EQ(relation_name(Relation::yong_ke_ti, Script::traditional), u"用剋體");
  EXPECT_EQ(relation_name(Relation::ti_ke_yong, Script::simplified), u"体克用");
  EXPECT_EQ(shichen_name(1, Script::traditional), u"子時");
  EXPECT_EQ(shichen_name(13, Script::traditional), u"");
  const Edition e2009;  // its sixth month is the leap fifth
  EXPECT_EQ(e2009.month_name(6, Script::traditional), u"閏五月");
  EXPECT_EQ(e2009.month_name(13, Script::traditional), u"十二月");
  EXPECT_EQ(e2009.month_name(14, Script::traditional), u"");
}

TEST(TraditionalTexts, TheStatementOf643KeepsTheReceivedTextsWuWhereThePrintSlips) {
  EXPECT_EQ(line_statement({6, 4, 3}, Script::traditional),
            u"即鹿无虞，惟入于林中，君子幾不如舍，往吝。");
}

TEST(TraditionalTexts, StatementsKeepTheReceivedTextsCharacters) {
  const struct {
    GuaCode code;
    std::u16string_view statement;
  } cases[] = {
      {{1, 1, 1}, u"潛龍勿用。"},
      {{6, 8, 6}, u"比之无首，凶。"},                      // 无 and 凶 as the text has them
      {{1, 8, 5}, u"休否，大人吉。其亡其亡，繫于苞桑。"},  // 繫: to tie
      {{6, 6, 6}, u"係用徽纆，置于叢棘，三歲不得，凶。"},  // 係: to bind
  };
  for (const auto& c : cases)
    EXPECT_EQ(line_statement(c.code, Script::traditional), c.statement) << c.code.number();
}

TEST(TraditionalTexts, EveryReadingKeepsItsGradeAndNeverWritesTheViolentXiong) {
  for (int upper = 1; upper <= 8; ++upper)
    for (int lower = 1; lower <= 8; ++lower)
      for (int line = 1; line <= 6; ++line) {
        const int code = 100 * upper + 10 * lower + line;
        const std::u16string_view t = yaoci_traditional(code);
        const std::u16string_view s = yaoci(code);
        EXPECT_EQ(t.find(u'兇'), std::u16string_view::npos) << code;
        EXPECT_EQ(t.substr(t.rfind(u'【')), s.substr(s.rfind(u'【'))) << code;
        EXPECT_EQ(t.size(), s.size()) << code;
      }
  EXPECT_EQ(
      yaoci_traditional(813),
      u"沒有只平不坡的路，沒有只去不回的事。艱難中守正，沒有過錯；不必憂慮，自有福分【半吉】。");
  // Taiwan's words: 首領 for a leader (領導 as a noun is the mainland's), 身分 for standing.
  EXPECT_EQ(yaoci_traditional(336), u"跟隨首領出征，只擒首惡，不傷及隨從，沒有過錯【半吉】。");
  EXPECT_EQ(yaoci_traditional(421), u"以陪嫁身分出嫁，如跛足仍能行，盡心輔佐，前往吉利【吉】。");
  EXPECT_EQ(yaoci_traditional(0), u"");
}

}  // namespace
}  // namespace qingwu
