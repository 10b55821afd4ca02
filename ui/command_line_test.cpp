// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the command line: the edition and the script to run, help, version and refused values.
#include "ui/command_line.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "ui/text.h"
#include "ui/translations.h"

using namespace qingwu;
using namespace qingwu::ui;

Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void readsTheEdition_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("edition");
    const QDate today(2026, 12, 12);
    QTest::newRow("no argument") << QStringList{} << today << 2009;
    QTest::newRow("a year") << QStringList{"--edition", "2026"} << today << 2026;
    QTest::newRow("a year after =") << QStringList{"--edition=1901"} << today << 1901;
    QTest::newRow("the last year") << QStringList{"--edition", "2099"} << today << 2099;
    QTest::newRow("current") << QStringList{"--edition", "current"} << today << 2026;
    QTest::newRow("current before 1901")
        << QStringList{"--edition", "current"} << QDate(1899, 5, 1) << 1901;
    QTest::newRow("current after 2099")
        << QStringList{"--edition", "current"} << QDate(2150, 5, 1) << 2099;
    // Qt's own options, with their values, are QApplication's to read.
    QTest::newRow("a session restarted")
        << QStringList{"-session", "10d2b3c4e5f6000170000000010", "--edition", "2026"} << today
        << 2026;
    QTest::newRow("Qt's options around ours")
        << QStringList{"-platform", "offscreen", "--edition", "current",
                       "-style",    "fusion",    "-reverse"}
        << today << 2026;
    QTest::newRow("two dashes and =") << QStringList{"--platform",
                                                     "xcb",
                                                     "-style=fusion",
                                                     "--qwindowgeometry",
                                                     "400x300+0+0",
                                                     "-display",
                                                     ":1",
                                                     "-geometry",
                                                     "400x300",
                                                     "--platformtheme",
                                                     "gtk3",
                                                     "-plugin",
                                                     "evdevtablet",
                                                     "-widgetcount"}
                                      << today << 2009;
  }

  void readsTheEdition() {
    QFETCH(QStringList, arguments);
    QFETCH(QDate, today);
    QFETCH(int, edition);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments, QDateTime(today, QTime(12, 0)));
    QCOMPARE(line.action, CommandLine::Action::run);
    QCOMPARE(line.edition.year(), edition);
  }

  void refusesBadValues_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("1900") << QStringList{"--edition", "1900"}
                          << "无效的版本“1900”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("2100") << QStringList{"--edition", "2100"}
                          << "无效的版本“2100”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("abc") << QStringList{"--edition", "abc"}
                         << "无效的版本“abc”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("a signed year")
        << QStringList{"--edition", "+2026"}
        << "无效的版本“+2026”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("a year in full-width digits")
        << QStringList{"--edition", "２０２６"}
        << "无效的版本“２０２６”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("a year with a blank")
        << QStringList{"--edition", " 2026"}
        << "无效的版本“ 2026”：--edition 取 1901 至 2099 之间的年份，或 current。";
    // A value that holds a place marker of its own is shown as typed, never filled in.
    QTest::newRow("a year of %1")
        << QStringList{"--edition", "%1"}
        << "无效的版本“%1”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("a year of %2%3")
        << QStringList{"--edition", "%2%3"}
        << "无效的版本“%2%3”：--edition 取 1901 至 2099 之间的年份，或 current。";
    QTest::newRow("a place of %1") << QStringList{"--place", "%1"}
                                   << "未知的地点“%1”：--place 取内置城市的中文名、英文名或拼音；"
                                      "其他地方请用 --longitude 给出经度。";
    QTest::newRow("no value") << QStringList{"--edition"} << "“--edition”之后缺少值。";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "未知选项“bogus”。";
    QTest::newRow("an extra argument") << QStringList{"2026"} << "多余的参数：2026";
    QTest::newRow("-platform without its value")
        << QStringList{"-platform"} << "未知选项：p, l, a, t, f, o, r, m。";
    QTest::newRow("both a place and a longitude")
        << QStringList{"--place", "北京", "--longitude", "116.4"}
        << "--place 与 --longitude 只能取其一。";
    QTest::newRow("an unknown place")
        << QStringList{"--place", "Atlantis"}
        << "未知的地点“Atlantis”：--place 取内置城市的中文名、英文名或拼音；其他地方请用 "
           "--longitude 给出经度。";
    QTest::newRow("a longitude past 180")
        << QStringList{"--longitude", "181"}
        << "无效的经度“181”：--longitude 取 -180 至 180 之间的度数，东经为正，如 "
           "87.6、-74.0、87°37′、西经74。";
    QTest::newRow("a longitude that is no number")
        << QStringList{"--longitude", "east"}
        << "无效的经度“east”：--longitude 取 -180 至 180 之间的度数，东经为正，如 "
           "87.6、-74.0、87°37′、西经74。";
    QTest::newRow("a script of another name") << QStringList{"--script", "traditional-chinese"}
                                              << "无效的文字“traditional-chinese”：--script 取 "
                                                 "simplified（简体）或 traditional（繁體）。";
    QTest::newRow("a script's name in capitals")
        << QStringList{"--script=Simplified"}
        << "无效的文字“Simplified”：--script 取 simplified（简体）或 traditional（繁體）。";
    QTest::newRow("no script") << QStringList{"--script"} << "“--script”之后缺少值。";
    QTest::newRow("a count of another name")
        << QStringList{"--strokes", "kangxizidian"}
        << "无效的笔画算法“kangxizidian”：--strokes 取 standard（规范）或 kangxi（康熙字典）。";
    QTest::newRow("a count's name in capitals")
        << QStringList{"--strokes=Kangxi"}
        << "无效的笔画算法“Kangxi”：--strokes 取 standard（规范）或 kangxi（康熙字典）。";
    QTest::newRow("no count") << QStringList{"--strokes"} << "“--strokes”之后缺少值。";
    QTest::newRow("a bad edition after Qt's options")
        << QStringList{"-style", "fusion", "--edition", "1900"}
        << "无效的版本“1900”：--edition 取 1901 至 2099 之间的年份，或 current。";
  }

  void refusesBadValues() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLine line = read_command_line(QStringList{"qingwu-guali"} + arguments,
                                               QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    QCOMPARE(line.action, CommandLine::Action::error);
    QCOMPARE(line.output, message);
  }

  void readsThePlaceOrTheLongitude_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("longitude");
    QTest::newRow("no place") << QStringList{} << QString() << qQNaN();
    QTest::newRow("a city in simplified characters")
        << QStringList{"--place", "乌鲁木齐"} << "乌鲁木齐" << 87.6;
    QTest::newRow("in traditional characters")
        << QStringList{"--place=烏魯木齊"} << "乌鲁木齐" << 87.6;
    QTest::newRow("in English") << QStringList{"--place", "urumqi"} << "乌鲁木齐" << 87.6;
    QTest::newRow("in pinyin") << QStringList{"--place", "Wulumuqi"} << "乌鲁木齐" << 87.6;
    QTest::newRow("a longitude") << QStringList{"--longitude", "87°37′"} << QString()
                                 << 87.0 + 37.0 / 60;
    QTest::newRow("west") << QStringList{"--longitude=-74.0"} << QString() << -74.0;
    QTest::newRow("西经") << QStringList{"--longitude", "西经74"} << QString() << -74.0;
  }

  void readsThePlaceOrTheLongitude() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(double, longitude);
    const CommandLine line = read_command_line(QStringList{"qingwu-guali"} + arguments,
                                               QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    QCOMPARE(line.action, CommandLine::Action::run);
    QCOMPARE(line.place.has_value(), !qIsNaN(longitude));
    if (!line.place) return;
    QCOMPARE(line.place->name, name);
    // The list's coordinates are GeoNames' own: Urumqi lies within a tenth of a degree of 87.6°.
    QVERIFY2(std::abs(line.place->longitude - longitude) < 0.1,
             qPrintable(QString::number(line.place->longitude)));
  }

  // --place finds every place by each of its whole names, as the list holds them, as they may be
  // typed (without capitals, spaces, hyphens and apostrophes: "xian"), and with blanks around.
  void findsEveryPlaceByEveryName() {
    QStringList failures;
    for (const Place& place : places()) {
      for (const std::u16string_view listed :
           {place.name, place.traditional, place.english, place.pinyin}) {
        if (listed.empty()) continue;
        QString folded = to_qstring(listed).toLower();
        folded.remove(QRegularExpression(QStringLiteral("[ '’-]")));
        for (const QString& name : {to_qstring(listed), folded, u' ' + to_qstring(listed),
                                    QChar(0x3000) + to_qstring(listed) + u' '}) {
          const CommandLine line = read_command_line({"qingwu-guali", "--place", name},
                                                     QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
          if (line.action != CommandLine::Action::run || !line.place ||
              line.place->name != to_qstring(place.name))
            failures << QStringLiteral("\"%1\": %2").arg(name, line.output);
        }
      }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
  }

  void thisYearIsTheSunsAtThePlace_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("edition");
    // 20:00 universal time on 31 December 2026: 04:00 on New Year's Day in Beijing.
    QTest::newRow("the clock as it shows") << QStringList{"--edition", "current"} << 2026;
    QTest::newRow("far east, past midnight by the sun")
        << QStringList{"--edition", "current", "--longitude", "150"} << 2027;
    QTest::newRow("far west, the evening before by the sun")
        << QStringList{"--edition", "current", "--longitude", "-150"} << 2026;
  }

  void thisYearIsTheSunsAtThePlace() {
    QFETCH(QStringList, arguments);
    QFETCH(int, edition);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments,
                          QDateTime(QDate(2026, 12, 31), QTime(20, 0), Qt::UTC));
    QCOMPARE(line.action, CommandLine::Action::run);
    QCOMPARE(line.edition.year(), edition);
  }

  // The first of the user-interface languages decides: Chinese in traditional script gives 繁體.
  void theDefaultScriptFollowsTheFirstLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Script>("script");
    const Script simplified = Script::simplified, traditional = Script::traditional;
    QTest::newRow("none") << QStringList{} << simplified;
    QTest::newRow("English") << QStringList{"en-US"} << simplified;
    QTest::newRow("C") << QStringList{"C"} << simplified;
    QTest::newRow("zh-CN") << QStringList{"zh-CN", "zh-TW"} << simplified;
    QTest::newRow("zh alone") << QStringList{"zh"} << simplified;
    QTest::newRow("zh-SG") << QStringList{"zh-SG"} << simplified;
    QTest::newRow("zh-Hans-CN") << QStringList{"zh-Hans-CN"} << simplified;
    QTest::newRow("zh-TW") << QStringList{"zh-TW", "en-US"} << traditional;
    QTest::newRow("zh-HK") << QStringList{"zh-HK"} << traditional;
    QTest::newRow("zh-MO") << QStringList{"zh-MO"} << traditional;
    QTest::newRow("zh-Hant") << QStringList{"zh-Hant"} << traditional;
    QTest::newRow("zh-Hant-TW, as Qt lists it")
        << QStringList{"zh-Hant-TW", "zh-TW"} << traditional;
    QTest::newRow("zh_tw, lower case with _") << QStringList{"zh_tw"} << traditional;
    QTest::newRow("ZH-HANT-HK") << QStringList{"ZH-HANT-HK"} << traditional;
    QTest::newRow("zh_TW.UTF-8, from the environment") << QStringList{"zh_TW.UTF-8"} << traditional;
    QTest::newRow("zh-Hans-HK: the script named outright")
        << QStringList{"zh-Hans-HK"} << simplified;
    QTest::newRow("Chinese second") << QStringList{"en-US", "zh-TW"} << simplified;
    QTest::newRow("Taiwanese Hokkien is not Chinese") << QStringList{"nan-TW"} << simplified;
  }

  void theDefaultScriptFollowsTheFirstLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(Script, script);
    QCOMPARE(default_script(languages), script);
  }

  void readsTheScript_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Script>("script");
    const QStringList mainland{"zh-CN"}, taiwan{"zh-TW"};
    QTest::newRow("none, on a mainland system") << QStringList{} << mainland << Script::simplified;
    QTest::newRow("none, on a Taiwanese system") << QStringList{} << taiwan << Script::traditional;
    QTest::newRow("traditional") << QStringList{"--script", "traditional"} << mainland
                                 << Script::traditional;
    QTest::newRow("simplified, after =")
        << QStringList{"--script=simplified"} << taiwan << Script::simplified;
    QTest::newRow("the last one given")
        << QStringList{"--script", "simplified", "--script", "traditional"} << mainland
        << Script::traditional;
    QTest::newRow("beside an edition and Qt's options")
        << QStringList{"-style", "fusion", "--edition", "2026", "--script", "traditional"}
        << mainland << Script::traditional;
  }

  void readsTheScript() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, languages);
    QFETCH(Script, script);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments,
                          QDateTime(QDate(2026, 12, 12), QTime(12, 0)), languages);
    QCOMPARE(line.action, CommandLine::Action::run);
    QCOMPARE(line.script, script);
    QCOMPARE(script_in_use(), script);  // the translators are in place
    use_script(Script::simplified);
  }

  // --strokes chooses the count for this run; without it the standard count, at every start.
  void readsTheStrokeCount() {
    const struct {
      QStringList arguments;
      StrokeCount count;
    } cases[] = {
        {{}, StrokeCount::standard},
        {{"--strokes", "kangxi"}, StrokeCount::kangxi},
        {{"--strokes=standard"}, StrokeCount::standard},
        {{"--strokes", "kangxi", "--strokes", "standard"}, StrokeCount::standard},
        {{"--script", "traditional", "--strokes", "kangxi", "--edition", "2026"},
         StrokeCount::kangxi},
    };
    for (const auto& c : cases) {
      const CommandLine line =
          read_command_line(QStringList{"qingwu-guali"} + c.arguments,
                            QDateTime(QDate(2026, 12, 12), QTime(12, 0)), {"zh-CN"});
      QCOMPARE(line.action, CommandLine::Action::run);
      QCOMPARE(line.strokes, c.count);
    }
    use_script(Script::simplified);
    // Refused in 繁體 too, in its words.
    const CommandLine refused =
        read_command_line({"qingwu-guali", "--script", "traditional", "--strokes", "x"},
                          QDateTime(QDate(2026, 12, 12), QTime(12, 0)), {"zh-CN"});
    QCOMPARE(refused.action, CommandLine::Action::error);
    QCOMPARE(refused.output,
             QStringLiteral(
                 "無效的筆畫算法「x」：--strokes 取 standard（標準）或 kangxi（康熙字典）。"));
    use_script(Script::simplified);
  }

  // The help and the messages come in the script: Qt's words and the program's.
  void speaksInTheScript_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("help, 简体") << QStringList{"--script", "simplified", "--help"}
                                << QStringList{"用法：", "选项：", "青梧卦历：以姓名笔画",
                                               "显示本帮助。", "--script <文字>"};
    QTest::newRow("help, 繁體") << QStringList{"--script", "traditional", "--help"}
                                << QStringList{"用法：",
                                               "選項：",
                                               "青梧卦曆：以姓名筆畫",
                                               "顯示本說明。",
                                               "--script <文字>",
                                               "農曆",
                                               "許可：GNU 通用公共許可證",
                                               "執行某一年的版本",
                                               "日曆涵蓋",
                                               "內建城市",
                                               "所含元件的聲明"};
    QTest::newRow("a bad edition, 繁體")
        << QStringList{"--script=traditional", "--edition", "1900"}
        << QStringList{"無效的版本「1900」：--edition 取 1901 至 2099 之間的年份，或 current。"};
    QTest::newRow("an unknown option, 繁體")
        << QStringList{"--script=traditional", "--bogus"} << QStringList{"未知選項「bogus」。"};
  }

  void speaksInTheScript() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, heard);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments,
                          QDateTime(QDate(2026, 12, 12), QTime(12, 0)), {"en-US"});
    for (const QString& words : heard) QVERIFY2(line.output.contains(words), qPrintable(words));
    use_script(Script::simplified);
  }

  // A message box shown after the reading application is gone is still titled in the script.
  void keepsTheProgramsNameInTheScript() {
    const QDateTime now(QDate(2026, 12, 12), QTime(12, 0));
    QCOMPARE(
        read_command_line({"qingwu-guali", "--script", "traditional", "--strokes", "bogus"}, now)
            .caption,
        QStringLiteral("青梧卦曆"));
    use_script(Script::simplified);
    QCOMPARE(read_command_line({"qingwu-guali", "--bogus"}, now, {"en-US"}).caption,
             QStringLiteral("青梧卦历"));
  }

  void answersVersionBesideQtOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform first") << QStringList{"-platform", "offscreen", "--version"};
    QTest::newRow("-style after") << QStringList{"--version", "-style", "fusion"};
    QTest::newRow("-session") << QStringList{"-session", "abc", "-v"};
  }

  void answersVersionBesideQtOptions() {
    QFETCH(QStringList, arguments);
    const CommandLine line = read_command_line(QStringList{"qingwu-guali"} + arguments,
                                               QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    QCOMPARE(line.action, CommandLine::Action::version);
    QCOMPARE(line.output, kVersionLine);
  }

  // Qt's own options are taken as the platform plugin in use takes them; any other is the
  // parser's, which refuses what it does not know.
  void takesQtsOptionsAsThePlatformDoes_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");
    const QStringList none;
    const QString xcb = "xcb", windows = "windows", wayland = "wayland;xcb",
                  offscreen = "offscreen";
    // Every platform: QGuiApplication's, QApplication's and QCoreApplication's.
    for (const QString& platform : {xcb, windows, wayland, offscreen}) {
      const auto row = [&](const char* what) {
        return &QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(platform, what)));
      };
      *row("-platform, -style, -session and -reverse")
          << platform << QStringList{"-platform", "offscreen", "-style",  "fusion",
                                     "-session",  "1a2b",      "-reverse"}
          << none;
      *row("two dashes and =") << platform << QStringList{"--platformtheme", "gtk3",
                                                          "--style=fusion",  "-stylesheet=a.qss",
                                                          "--qwindowtitle",  "T"}
                               << none;
      *row("-plugin, -widgetcount, -testability, -qmljsdebugger")
          << platform << QStringList{"-plugin",
                                     "evdevtablet",
                                     "-widgetcount",
                                     "-testability",
                                     "-qmljsdebugger=port:1",
                                     "-qmljsdebugger",
                                     "port:2",
                                     "-qdevel"}
          << none;
      *row("a value missing") << platform << QStringList{"--version", "-style"}
                              << QStringList{"--version", "-style"};
      *row("the program's own") << platform << QStringList{"--edition", "2026", "-v", "2026"}
                                << QStringList{"--edition", "2026", "-v", "2026"};
    }
    // X11's own, only on X11; -sync is no option of Qt 6's.
    QTest::newRow("xcb: -title, -name, -icon, -geometry, -display")
        << xcb << QStringList{"-title",    "T",       "-name",     "N",  "-icon",    "i.png",
                              "-geometry", "400x300", "--display", ":1", "--version"}
        << QStringList{"--version"};
    QTest::newRow("xcb: -nograb, -dograb, -visual")
        << xcb << QStringList{"-nograb", "-dograb", "-visual", "0x21", "--version"}
        << QStringList{"--version"};
    QTest::newRow("xcb: -sync") << xcb << QStringList{"-sync", "--version"}
                                << QStringList{"-sync", "--version"};
    QTest::newRow("xcb with its arguments: -display")
        << "xcb:nodisplay" << QStringList{"-display", ":1"} << none;
    for (const QString& platform : {windows, wayland, offscreen}) {
      QTest::newRow(qPrintable(platform + ": -title --version"))
          << platform << QStringList{"-title", "--version"} << QStringList{"-title", "--version"};
      QTest::newRow(qPrintable(platform + ": X11's options"))
          << platform << QStringList{"-name", "N", "-display", ":1",      "-geometry", "400x300",
                                     "-icon", "i", "-nograb",  "-visual", "0x21"}
          << QStringList{"-name", "N", "-display", ":1",      "-geometry", "400x300",
                         "-icon", "i", "-nograb",  "-visual", "0x21"};
    }
    // -platform changes the plugin: QGuiApplication's X11 options follow it as they come, the
    // plugin's own are the chosen plugin's wherever they stand.
    QTest::newRow("xcb, -title before -platform offscreen")
        << xcb << QStringList{"-title", "T", "-platform", "offscreen", "-display", ":1"}
        << QStringList{"-display", ":1"};
    QTest::newRow("xcb, -title after -platform offscreen")
        << xcb << QStringList{"-platform", "offscreen", "-title", "T"}
        << QStringList{"-title", "T"};
    QTest::newRow("windows, -platform xcb")
        << windows << QStringList{"-display", ":1", "-platform", "xcb", "-title", "T", "-nograb"}
        << none;
  }

  void takesQtsOptionsAsThePlatformDoes() {
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    QCOMPARE(detail::without_qt_options(QStringList{"qingwu-guali"} + arguments, platform),
             QStringList{"qingwu-guali"} + kept);
  }

  // What a user sees: where X11 takes -title, -title --version takes --version for the window's
  // title and runs; elsewhere, as on Windows, -title is refused with the usual message (and code
  // 2).
  void answersAsThePlatformTakesTheOption_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("output");
    const auto version = CommandLine::Action::version, error = CommandLine::Action::error;
    QTest::newRow("-title on X11")
        << "xcb" << QStringList{"-title", "--version"} << CommandLine::Action::run << QString();
    QTest::newRow("-title on Windows")
        << "windows" << QStringList{"-title", "--version"} << error << "未知选项：t, i, t, l, e。";
    QTest::newRow("-title under Wayland")
        << "wayland;xcb" << QStringList{"-title", "T", "--version"} << error
        << "未知选项：t, i, t, l, e。";
    QTest::newRow("-nograb on X11")
        << "xcb" << QStringList{"-nograb", "--version"} << version << kVersionLine;
    QTest::newRow("-nograb offscreen") << "offscreen" << QStringList{"-nograb", "--version"}
                                       << error << "未知选项：n, o, g, r, a, b。";
    QTest::newRow("-visual on X11")
        << "xcb" << QStringList{"-visual", "0x21", "-v"} << version << kVersionLine;
    QTest::newRow("-sync on X11") << "xcb" << QStringList{"-sync", "--version"} << error
                                  << "未知选项：s, y, n, c。";
  }

  void answersAsThePlatformTakesTheOption() {
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, output);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments,
                          QDateTime(QDate(2026, 12, 12), QTime(12, 0)), {"en-US"}, platform);
    QCOMPARE(line.action, action);
    QCOMPARE(line.output, output);
  }

  // The platform Qt will try first, as the environment names it.
  void choosesThePlatformAsQtDoes_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("platform");
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "DISPLAY=:0"} << "offscreen";
    QTest::newRow("QT_QPA_PLATFORM with arguments")
        << QStringList{"QT_QPA_PLATFORM=offscreen:configfile=a.json"}
        << "offscreen:configfile=a.json";
#ifdef Q_OS_WIN
    QTest::newRow("nothing named") << QStringList{} << "windows";
    QTest::newRow("an X display") << QStringList{"DISPLAY=:0"} << "windows";
    QTest::newRow("QT_QPA_PLATFORM empty") << QStringList{"QT_QPA_PLATFORM="} << "windows";
#else
    QTest::newRow("nothing named") << QStringList{} << "xcb";
    QTest::newRow("an X display") << QStringList{"DISPLAY=:0"} << "xcb";
    QTest::newRow("QT_QPA_PLATFORM empty")
        << QStringList{"QT_QPA_PLATFORM=", "DISPLAY=:0"} << "xcb";
    QTest::newRow("a Wayland display")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << "wayland;xcb";
    QTest::newRow("a Wayland session") << QStringList{"XDG_SESSION_TYPE=wayland"} << "wayland;xcb";
    QTest::newRow("an X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << "xcb";
#endif
  }

  void choosesThePlatformAsQtDoes() {
    QFETCH(QStringList, environment);
    QFETCH(QString, platform);
    QProcessEnvironment set;
    for (const QString& variable : environment)
      set.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(detail::qt_platform(set), platform);
  }

  void answersVersionAndHelp() {
    const CommandLine version = read_command_line({"qingwu-guali", "--version"},
                                                  QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    QCOMPARE(version.action, CommandLine::Action::version);
    // The version as declared, four numbers, is shown as major.MM.PPTT after the name.
    const QStringList declared = QStringLiteral(QINGWU_DECLARED_VERSION).split(u'.');
    QCOMPARE(declared.size(), 4);
    const auto two_digits = [&](int i) { return QStringLiteral("%1").arg(declared[i], 2, u'0'); };
    QCOMPARE(version.output, QStringLiteral(QINGWU_DECLARED_NAME " %1.%2.%3%4")
                                 .arg(declared[0], two_digits(1), two_digits(2), two_digits(3)));
    const CommandLine help =
        read_command_line({"qingwu-guali", "--help"}, QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    QCOMPARE(help.action, CommandLine::Action::help);
    QVERIFY(help.output.contains(QStringLiteral("--edition")));
    QVERIFY(help.output.contains(QStringLiteral("current")));
    // Its last line names the licence and where the licence's text and the notices are.
    const QString last = help.output.trimmed().section(u'\n', -1);
    QVERIFY2(last.startsWith(QStringLiteral("许可：")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(last));
    QVERIFY2(last.endsWith(kNoticesPlace), qPrintable(last));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
