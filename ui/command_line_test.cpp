// Tests of the command line: the edition to run, help, version and refused values.
#include "ui/command_line.h"

#include <QTest>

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
    const CommandLine line = read_command_line(QStringList{"qingwu-guali"} + arguments, today);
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
    QTest::newRow("no value") << QStringList{"--edition"} << "Missing value after '--edition'.";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("an extra argument") << QStringList{"2026"} << "多余的参数：2026";
    QTest::newRow("-platform without its value")
        << QStringList{"-platform"} << "Unknown options: p, l, a, t, f, o, r, m.";
    QTest::newRow("a bad edition after Qt's options")
        << QStringList{"-style", "fusion", "--edition", "1900"}
        << "无效的版本“1900”：--edition 取 1901 至 2099 之间的年份，或 current。";
  }

  void refusesBadValues() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments, QDate(2026, 12, 12));
    QCOMPARE(line.action, CommandLine::Action::error);
    QCOMPARE(line.output, message);
  }

  void answersVersionBesideQtOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform first") << QStringList{"-platform", "offscreen", "--version"};
    QTest::newRow("-style after") << QStringList{"--version", "-style", "fusion"};
    QTest::newRow("-session") << QStringList{"-session", "abc", "-v"};
  }

  void answersVersionBesideQtOptions() {
    QFETCH(QStringList, arguments);
    const CommandLine line =
        read_command_line(QStringList{"qingwu-guali"} + arguments, QDate(2026, 12, 12));
    QCOMPARE(line.action, CommandLine::Action::version);
    QCOMPARE(line.output, kVersionLine);
  }

  void answersVersionAndHelp() {
    const CommandLine version =
        read_command_line({"qingwu-guali", "--version"}, QDate(2026, 12, 12));
    QCOMPARE(version.action, CommandLine::Action::version);
    // The version as declared, four numbers, is shown as major.MM.PPTT after the name.
    const QStringList declared = QStringLiteral(QINGWU_DECLARED_VERSION).split(u'.');
    QCOMPARE(declared.size(), 4);
    const auto two_digits = [&](int i) { return QStringLiteral("%1").arg(declared[i], 2, u'0'); };
    QCOMPARE(version.output, QStringLiteral(QINGWU_DECLARED_NAME " %1.%2.%3%4")
                                 .arg(declared[0], two_digits(1), two_digits(2), two_digits(3)));
    const CommandLine help = read_command_line({"qingwu-guali", "--help"}, QDate(2026, 12, 12));
    QCOMPARE(help.action, CommandLine::Action::help);
    QVERIFY(help.output.contains(QStringLiteral("--edition")));
    QVERIFY(help.output.contains(QStringLiteral("current")));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
