// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of how the result label tells the way a reading was cast.
#include "ui/cast_details.h"

#include <QDate>
#include <QTest>

using namespace qingwu;
using namespace qingwu::ui;

namespace {

EntryFields person(const char16_t* name) {
  return {name, u"1990", u"6", u"15", u"9", Gender::male};
}

QString details(Horizon horizon, const EntryFields& entries, Moment now,
                Edition edition = Edition()) {
  return cast_details(explain(horizon, entries, now, edition), horizon, edition, now.year);
}

}  // namespace

class CastDetailsTest : public QObject {
  Q_OBJECT

 private slots:
  void tellsTodaysCastForWangXiaoming() {
    QCOMPARE(details(Horizon::day, person(u"王小明"), {2009, 6, 10, 14}),
             QStringLiteral("王4 小3 明8，共15画，笔画按规范字形\n"
                            "农历己丑年五月十八\n"
                            "上卦：15+5+10=30，30÷8余6，坎\n"
                            "下卦：30+18=48，48÷8余0，坤\n"
                            "动爻：48÷6余0，上六\n"
                            "比（上坎下坤）上六，卦码686\n"
                            "上六：比之无首，凶。\n"
                            "变卦观，互卦剥\n"
                            "体坤（土），用坎（水）：体克用"));
  }

  void tellsTiAndYongWhenTheLowerTrigramMoves() {
    // n = 20: the year casts 711, the bottom line of 大畜 (艮 over 乾)
    const QString text = details(Horizon::year, person(u"王王王王王"), {2009, 6, 10, 14});
    QCOMPARE(text.section(u'\n', -4), QStringLiteral("大畜（上艮下乾）初九，卦码711\n"
                                                     "初九：有厉，利已。\n"
                                                     "变卦蛊，互卦归妹\n"
                                                     "体艮（土），用乾（金）：体生用"));
  }

  void namesCharactersOutsideTheTable() {
    const QString text = details(Horizon::year, person(u"張偉"), {2009, 6, 10, 14});
    QCOMPARE(text.section(u'\n', 0, 2),
             QStringLiteral("張0 偉0，共0画，笔画按规范字形（繁体字、字母等不计笔画）\n"
                            "名中有繁体字，改用繁體方计其笔画：右键单击横幅或本结果选“繁體”，"
                            "或用“qingwu-guali --script traditional”启动本程序。\n"
                            "农历己丑年"));
    QVERIFY(text.contains(QStringLiteral("上卦：0+27=27，27÷8余3，离")));
  }

  // By the 康熙 count the line shows the traditional form counted and marks a character the
  // dictionary lacks, counted by the script's own count.
  void namesTheCountAndTheFormsOfTheKangxiCount() {
    const Moment now{2009, 6, 10, 14};
    const EntryFields entries = person(u"陈叶\U00030EDD");
    const auto line = [&](Script script) {
      return cast_details(
                 explain(Horizon::year, entries, now, Edition(), script, StrokeCount::kangxi),
                 Horizon::year, Edition(), now.year, script, StrokeCount::kangxi)
          .section(u'\n', 0, 0);
    };
    QCOMPARE(line(Script::traditional),
             QStringLiteral("陈(陳)16 叶(葉)15 \U00030EDD*43，共74畫，筆畫按康熙字典"
                            "（*康熙字典未收，按標準計）"));
    QCOMPARE(
        line(Script::simplified),
        QStringLiteral("陈(陳)16 叶(葉)15 \U00030EDD0，共31画，笔画按康熙字典（字母等不计笔画）"));
    // 魏 by its radical 鬼 in ten strokes; 静 as traditional script writes it
    QCOMPARE(
        cast_details(explain(Horizon::year, person(u"魏静"), now, Edition(), Script::simplified,
                             StrokeCount::kangxi),
                     Horizon::year, Edition(), now.year, Script::simplified, StrokeCount::kangxi)
            .section(u'\n', 0, 0),
        QStringLiteral("魏18 静(靜)16，共34画，笔画按康熙字典"));
  }

  void tellsWhen23CountsAsTheNextDay() {
    const QString text = details(Horizon::double_hour, person(u"王王王王王"), {2009, 6, 22, 23});
    QCOMPARE(text.section(u'\n', 1, 2),
             QStringLiteral("农历己丑年五月三十，子时，23时起按次日算（闰五月初一）\n"
                            "上卦：20+6+1+2=29，29÷8余5，巽"));
    QVERIFY(text.section(u'\n', 5, 5).endsWith(QStringLiteral("卦码566")));
  }

  void saysNothingOfTheNextDayBefore23() {
    const QString text = details(Horizon::double_hour, person(u"王王王王王"), {2009, 6, 22, 22});
    QCOMPARE(text.section(u'\n', 1, 1), QStringLiteral("农历己丑年五月三十，亥时"));
  }

  void showsBlanksAndCutsLongNames() {
    QCOMPARE(details(Horizon::year, person(u"王 明"), {2009, 6, 10, 14}).section(u'\n', 0, 0),
             QStringLiteral("王4 空格0 明8，共12画，笔画按规范字形（繁体字、字母等不计笔画）"));
    const QString long_name =
        details(Horizon::year, person(u"一二三四五六七八九十一二三四五六七八"), {2009, 6, 10, 14});
    // sixteen characters shown, the sum over all eighteen
    QCOMPARE(long_name.section(u'\n', 0, 0),
             QStringLiteral("一1 二2 三3 四5 五4 六4 七2 八2 九2 十2 一1 二2 三3 四5 五4 六4 "
                            "…，共50画，笔画按规范字形"));
  }

  void tellsTheSpanAndTheWayOutForTheCoverageMessage_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected");
    const QString span_2009 =
        QStringLiteral("本版适用于2009年1月26日（农历己丑年正月初一）至2009年12月31日。\n");
    const QString way = QStringLiteral("，请右键单击横幅或本结果，或在本结果上按 Shift+F10。");
    QTest::newRow("the 2009 edition in 2026: this year's edition by name, and its option")
        << 2009 << QDate(2026, 12, 12)
        << span_2009 + QStringLiteral("要改用2026版") + way +
               QStringLiteral(
                   "\n要看2026年的运势，请用“qingwu-guali --edition current”启动本程序。");
    QTest::newRow("its own year before 正月初一: another year's edition")
        << 2026 << QDate(2026, 1, 5)
        << QStringLiteral("本版适用于2026年2月17日（农历丙午年正月初一）至2026年12月31日。\n") +
               QStringLiteral("要改用其他年份的版本") + way;
    QTest::newRow("January 2009, before the 2009 edition begins")
        << 2009 << QDate(2009, 1, 10) << span_2009 + QStringLiteral("要改用其他年份的版本") + way;
    QTest::newRow("a clock beyond the last edition")
        << 2009 << QDate(2100, 3, 1) << span_2009 + QStringLiteral("要改用其他年份的版本") + way;
  }

  void tellsTheSpanAndTheWayOutForTheCoverageMessage() {
    QFETCH(int, edition);
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    const Moment now{today.year(), today.month(), today.day(), 14};
    QCOMPARE(details(Horizon::day, person(u"王小明"), now, Edition(edition)), expected);
  }

  void namesTheEditionChosen() {
    QCOMPARE(edition_chosen(Edition(2026)),
             QStringLiteral(
                 "已改用2026版，本版适用于2026年2月17日（农历丙午年正月初一）至2026年12月31日。"));
    QCOMPARE(edition_chosen(Edition()),
             QStringLiteral(
                 "已改用2009版，本版适用于2009年1月26日（农历己丑年正月初一）至2009年12月31日。"));
  }

  void warnsWhenTheFirstDayOfTheMonthIsInDoubt() {
    const EntryFields wang = person(u"王小明");
    QCOMPARE(details(Horizon::day, wang, {2057, 9, 29, 14}, Edition(2057)).section(u'\n', 1, 2),
             QStringLiteral("农历丁丑年九月初一\n九月初一的日期，各家历书可能相差一天"));
    // the last day before it
    QCOMPARE(details(Horizon::month, wang, {2057, 9, 28, 14}, Edition(2057)).section(u'\n', 1, 2),
             QStringLiteral("农历丁丑年八月三十\n九月初一的日期，各家历书可能相差一天"));
    QCOMPARE(details(Horizon::day, wang, {2097, 8, 7, 14}, Edition(2097)).section(u'\n', 1, 2),
             QStringLiteral("农历丁巳年七月初一\n七月初一的日期，各家历书可能相差一天"));
    QVERIFY(!details(Horizon::day, wang, {2009, 6, 10, 14}).contains(QStringLiteral("各家历书")));
    QVERIFY(!details(Horizon::year, wang, {2057, 9, 29, 14}, Edition(2057))
                 .contains(QStringLiteral("各家历书")));
  }

  void saysNothingForACheckMessage() {
    EntryFields entries = person(u"王小明");
    entries.gender = Gender::none;
    QVERIFY(details(Horizon::day, entries, {2009, 6, 10, 14}).isEmpty());
  }

  void followsTheEdition() {
    QCOMPARE(details(Horizon::month, person(u"王小明"), {2026, 12, 12, 14}, Edition(2026))
                 .section(u'\n', 1, 1),
             QStringLiteral("农历丙午年十一月初四"));
  }
};

QTEST_GUILESS_MAIN(CastDetailsTest)
#include "cast_details_test.moc"
