// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the edition dialog: the years it takes, what typing a bad year leaves, its captions.
#include "ui/edition_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "ui/translations.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;
using testing::control;

class EditionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAtTheEditionInUseWithinTheCalendarsYears() {
    EditionDialog dialog(Edition(2026));
    auto* year = control<QSpinBox>(&dialog, "year");
    QCOMPARE(year->minimum(), Edition::kFirstYear);
    QCOMPARE(year->maximum(), Edition::kLastYear);
    QCOMPARE(year->value(), 2026);
    QCOMPARE(year->text(), QStringLiteral("2026"));  // no thousands separator
    QCOMPARE(dialog.edition(), Edition(2026));
  }

  void typedYearsAndWhatTheyChoose_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    // From the 2009 edition: a year the calendar has is taken; any other leaves 2009 in the box.
    QTest::newRow("2030") << "2030" << 2030;
    QTest::newRow("the first year") << "1901" << 1901;
    QTest::newRow("the last year") << "2099" << 2099;
    QTest::newRow("a year after the last") << "2100" << 2009;
    QTest::newRow("a year before the first") << "1900" << 2009;
    QTest::newRow("a short number") << "26" << 2009;
    QTest::newRow("letters") << "abcd" << 2009;
    QTest::newRow("a minus sign, refused before the digits") << "-2026" << 2026;
  }

  void typedYearsAndWhatTheyChoose() {
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    EditionDialog dialog(Edition(2009));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* year = control<QSpinBox>(&dialog, "year");
    QCOMPARE(QApplication::focusWidget(), year);
    QTest::keyClicks(QApplication::focusWidget(), typed);  // replaces the selected year
    const int last_in_range = year->value();
    QVERIFY(last_in_range >= Edition::kFirstYear && last_in_range <= Edition::kLastYear);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.edition(), Edition(chosen));
    QCOMPARE(year->text(), QString::number(chosen));
  }

  void escapeCancels() {
    EditionDialog dialog(Edition(2009));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(QApplication::focusWidget(), "2030");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
  }

  // The buttons' captions are Qt's own, from its translation for the script.
  void speaksChineseToTheEyeAndTheEar_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("简体") << Script::simplified << "确定"
                          << "取消";
    QTest::newRow("繁體") << Script::traditional << "確定"
                          << "取消";
  }

  void speaksChineseToTheEyeAndTheEar() {
    QFETCH(Script, script);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    use_script(script);
    EditionDialog dialog(Edition(2009));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("其他年份的版本"));
    QCOMPARE(control<QPushButton>(&dialog, "ok")->text(), ok);
    QCOMPARE(control<QPushButton>(&dialog, "cancel")->text(), cancel);
    QAccessibleInterface* year =
        QAccessible::queryAccessibleInterface(control<QSpinBox>(&dialog, "year"));
    QCOMPARE(year->text(QAccessible::Name), QStringLiteral("年份（1901–2099）："));
    use_script(Script::simplified);
  }

  // An open dialog follows a change of script: Qt's buttons and its own words.
  void followsTheScriptWhileOpen() {
    use_script(Script::simplified);
    EditionDialog dialog(Edition(2009));
    dialog.show();
    use_script(Script::traditional);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(control<QPushButton>(&dialog, "ok")->text(), QStringLiteral("確定"));
    use_script(Script::simplified);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(control<QPushButton>(&dialog, "ok")->text(), QStringLiteral("确定"));
  }
};

QTEST_MAIN(EditionDialogTest)
#include "edition_dialog_test.moc"
