// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the main window: its layout, focus, forecast clicks, the instructions button and the
// edition chosen in the window.
#include "ui/main_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "ui/cast_details.h"
#include "ui/command_line.h"
#include "ui/edition_dialog.h"
#include "ui/instructions_window.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/program_style.h"
#include "ui/result_label.h"
#include "ui/text.h"
#include "ui/translations.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;
using namespace qingwu::ui::testing;

class MainWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> window_;
  QDateTime now_ = k10June14h;

  template <typename T>
  T* control(const char* name) {
    return testing::control<T>(window_.get(), name);
  }
  QString result() { return control<ResultLabel>("Label10")->text(); }
  void fill(const QString& name, const QString& year, const QString& month, const QString& day,
            const QString& hour, const char* gender) {
    control<QLineEdit>("Text2")->setText(name);
    control<QLineEdit>("Text4")->setText(year);
    control<QLineEdit>("Text5")->setText(month);
    control<QLineEdit>("Text6")->setText(day);
    control<QLineEdit>("Text7")->setText(hour);
    if (gender) QTest::mouseClick(control<QRadioButton>(gender), Qt::LeftButton);
  }
  void press(const char* button) {
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
  }
  // Triggers a choice of the result's context menu, as a click on it would.
  void choose(const char* choice) {
    std::unique_ptr<QMenu> menu(control<ResultLabel>("Label10")->create_context_menu(nullptr));
    auto* action = menu->findChild<QAction*>(QLatin1String(choice));
    QVERIFY2(action, choice);
    action->trigger();
  }
  static QImage shown_banner(QWidget& window) {
    return window.grab(QRect(0, 0, 211, 59)).toImage().convertToFormat(QImage::Format_RGB32);
  }
  static QImage banner_of(int year) {
    return banner(Edition(year), 1.0).toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() { install_font_substitutes(); }

  void init() {
    now_ = k10June14h;
    window_ = std::make_unique<MainWindow>([this] { return now_; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    if (auto* w = window_->instructions()) delete w;
    window_.reset();
    use_script(Script::simplified);
  }

  void windowIsNamedAndPlacedAsTheLayoutSays() {
    QCOMPARE(window_->objectName(), QStringLiteral("青梧历表R2009"));
    QCOMPARE(window_->windowTitle(), kProgramName);
    QCOMPARE(window_->geometry(), QRect(12, 30, 211, 514));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window_->windowIcon().availableSizes().contains(QSize(80, 80)));
  }

  void everyControlHasItsGeometryAndFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    // Literal pixels: twips divided by 15, rounded.
    QTest::newRow("Text2") << "Text2" << QRect(80, 71, 80, 25) << "隶书" << 12.0;
    QTest::newRow("Label1") << "Label1" << QRect(32, 75, 65, 23) << "宋体" << 10.5;
    QTest::newRow("Text4") << "Text4" << QRect(80, 136, 80, 25) << "隶书" << 12.0;
    QTest::newRow("Label2") << "Label2" << QRect(32, 105, 49, 24) << "宋体" << 10.5;
    QTest::newRow("Label3") << "Label3" << QRect(32, 140, 49, 19) << "宋体" << 10.5;
    QTest::newRow("Label4") << "Label4" << QRect(168, 140, 20, 25) << "宋体" << 10.5;
    QTest::newRow("Label5") << "Label5" << QRect(119, 181, 20, 33) << "宋体" << 10.5;
    QTest::newRow("Command1") << "Command1" << QRect(20, 299, 81, 25) << "宋体" << 10.5;
    QTest::newRow("Text5") << "Text5" << QRect(80, 176, 33, 26) << "宋体" << 12.0;
    QTest::newRow("Text6") << "Text6" << QRect(80, 216, 33, 25) << "宋体" << 12.0;
    QTest::newRow("Label6") << "Label6" << QRect(119, 221, 20, 17) << "宋体" << 10.5;
    QTest::newRow("Text7") << "Text7" << QRect(80, 256, 33, 25) << "宋体" << 12.0;
    QTest::newRow("Label7") << "Label7" << QRect(119, 261, 20, 17) << "宋体" << 10.5;
    QTest::newRow("Option1") << "Option1" << QRect(80, 107, 49, 12) << "" << 0.0;
    QTest::newRow("Option2") << "Option2" << QRect(120, 107, 33, 12) << "" << 0.0;
    QTest::newRow("Command2") << "Command2" << QRect(110, 299, 81, 25) << "宋体" << 10.5;
    QTest::newRow("Command3") << "Command3" << QRect(20, 330, 81, 25) << "宋体" << 10.5;
    QTest::newRow("Command4") << "Command4" << QRect(110, 330, 81, 25) << "宋体" << 10.5;
    QTest::newRow("Label10") << "Label10" << QRect(18, 377, 177, 100) << "隶书" << 12.0;
    QTest::newRow("Command5") << "Command5" << QRect(0, 491, 212, 25) << "宋体" << 10.5;
    QTest::newRow("Image1") << "Image1" << QRect(-2, 192, 79, 70) << "" << 0.0;
    QTest::newRow("Image3") << "Image3" << QRect(135, 192, 79, 70) << "" << 0.0;
    QTest::newRow("Image2") << "Image2" << QRect(2, 361, 208, 132) << "" << 0.0;
  }

  void everyControlHasItsGeometryAndFont() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(double, points);
    auto* c = window_->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), window_.get());
    QVERIFY(c->isVisible());
    QVERIFY(c->isEnabled());
    QCOMPARE(c->geometry(), geometry);
    if (!family.isEmpty()) {
      QCOMPARE(c->font().family(), family);
      QCOMPARE(c->font().pointSizeF(), points);
      QCOMPARE(c->font().weight(), QFont::Normal);
      QVERIFY(!c->font().italic() && !c->font().underline() && !c->font().strikeOut());
    }
  }

  void captionsAndAlignments() {
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "姓名："}, {"Label2", "性别："}, {"Label3", "出生："}, {"Label4", "年"},
        {"Label5", "月"},     {"Label6", "日"},     {"Label7", "时"}};
    for (const auto& [name, caption] : captions) {
      QCOMPARE(control<QLabel>(name)->text(), QString::fromUtf8(caption));
      QCOMPARE(control<QLabel>(name)->alignment(), Qt::AlignLeft | Qt::AlignTop);
      QVERIFY(control<QLabel>(name)->wordWrap());
    }
    QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("本年运势"));
    QCOMPARE(control<QPushButton>("Command2")->text(), QStringLiteral("本月运势"));
    QCOMPARE(control<QPushButton>("Command3")->text(), QStringLiteral("本日运势"));
    QCOMPARE(control<QPushButton>("Command4")->text(), QStringLiteral("本时运势"));
    QCOMPARE(control<QPushButton>("Command5")->text(), QStringLiteral("使用说明"));
    QCOMPARE(control<QRadioButton>("Option1")->text(), QStringLiteral("男"));
    QCOMPARE(control<QRadioButton>("Option2")->text(), QStringLiteral("女"));
    for (const char* box : {"Text2", "Text4", "Text5", "Text6", "Text7"})
      QCOMPARE(control<QLineEdit>(box)->alignment(), Qt::AlignCenter);
  }

  void buttonsWearTheTooltipColourAndAreNoDefault() {
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
      auto* b = control<QPushButton>(name);
      QCOMPARE(b->palette().color(QPalette::Button),
               window_->palette().color(QPalette::ToolTipBase));
      QVERIFY(!b->isDefault() && !b->autoDefault());
    }
  }

  void labelsAndGenderButtonsBlendWithTheWindow() {
    const QColor ground = window_->palette().color(QPalette::Base);
    QCOMPARE(window_->palette().color(QPalette::Window), ground);
    for (const char* name : {"Label1", "Label4", "Label10", "Option1", "Option2"}) {
      auto* c = control<QWidget>(name);
      QVERIFY(c->autoFillBackground());
      QCOMPARE(c->palette().color(c->backgroundRole()), ground);
    }
  }

  void genderButtonsShowTheirWholeCircle() {
    // A circle cut at the top and bottom shows plainly on scaled screens.
    const std::unique_ptr<QStyle> style(create_program_style());
    for (const char* name : {"Option1", "Option2"}) {
      auto* button = control<QRadioButton>(name);
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect circle = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
      QVERIFY2(button->rect().contains(circle),
               qPrintable(QStringLiteral("%1: circle %2,%3 %4x%5 in %6x%7")
                              .arg(name)
                              .arg(circle.x())
                              .arg(circle.y())
                              .arg(circle.width())
                              .arg(circle.height())
                              .arg(button->width())
                              .arg(button->height())));
    }
  }

  void picturesShowAtTheirOwnSize() {
    for (const char* name : {"Image1", "Image3", "Image2"}) {
      const QPixmap p = control<QLabel>(name)->pixmap();
      QVERIFY(!p.isNull());
      QCOMPARE(p.deviceIndependentSize().toSize(), control<QLabel>(name)->size());
      QVERIFY(!control<QLabel>(name)->hasScaledContents());
    }
  }

  void entriesLieAboveLabelsAndPicturesAndTheResultAboveItsFrame() {
    const auto children = window_->children();
    auto depth = [&](const char* name) { return children.indexOf(control<QWidget>(name)); };
    for (const char* below : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                              "Label10", "Image1", "Image2", "Image3"})
      for (const char* above : {"Text2", "Text4", "Text5", "Text6", "Text7", "Option1", "Option2",
                                "Command1", "Command2", "Command3", "Command4", "Command5"})
        QVERIFY2(depth(above) > depth(below), qPrintable(QString("%1 over %2").arg(above, below)));
    QVERIFY(depth("Label10") > depth("Image2"));
    QVERIFY(depth("Image2") < depth("Image1") && depth("Image2") < depth("Label1"));
  }

  void startsEmptyWithTheCaretInTheNameBox() {
    for (const char* box : {"Text2", "Text4", "Text5", "Text6", "Text7"})
      QVERIFY(control<QLineEdit>(box)->text().isEmpty());
    QVERIFY(!control<QRadioButton>("Option1")->isChecked());
    QVERIFY(!control<QRadioButton>("Option2")->isChecked());
    QVERIFY(result().isEmpty());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), control<QWidget>("Text2"));
  }

  void tabWalksTheEntriesAndButtonsInOrderThenTheResult() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The two gender buttons are one stop of the chain; the arrow keys move between them.
    const char* order[] = {"Text2",    "Text4",   "Command1", "Text5",    "Text6",
                           "Text7",    "Option1", "Command2", "Command3", "Command4",
                           "Command5", "Label10", "Text2"};
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
    }
  }

  void entryBoxesTakeTextOfAnyLength() {
    const QString long_name(100'000, QChar(u'王'));
    control<QLineEdit>("Text2")->setText(long_name);
    QCOMPARE(control<QLineEdit>("Text2")->text().size(), 100'000);
  }

  void controlsCarryAccessibleNames() {
    QCOMPARE(control<QWidget>("Text2")->accessibleName(), QStringLiteral("姓名"));
    QCOMPARE(control<QWidget>("Text7")->accessibleName(), QStringLiteral("出生时刻"));
    QCOMPARE(control<QWidget>("Command3")->accessibleName(), QStringLiteral("本日运势"));
    // The result label has no name of its own: a screen reader names it by its text.
    QVERIFY(control<QWidget>("Label10")->accessibleName().isEmpty());
  }

  void genderButtonsFormOneGroup() {
    QTest::mouseClick(control<QRadioButton>("Option1"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>("Option1")->isChecked());
    QTest::mouseClick(control<QRadioButton>("Option2"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
    QVERIFY(!control<QRadioButton>("Option1")->isChecked());
    QTest::mouseClick(control<QRadioButton>("Option2"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
  }

  void eachForecastButtonShowsItsReading_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    // 王王王王王 sums to 20: on 10 June 2009 at 14:00 the four horizons cast these codes.
    QTest::newRow("year") << "Command1" << 711;
    QTest::newRow("month") << "Command2" << 275;
    QTest::newRow("day") << "Command3" << 355;
    QTest::newRow("double-hour") << "Command4" << 555;
  }

  void eachForecastButtonShowsItsReading() {
    QFETCH(QString, button);
    QFETCH(int, code);
    fill("王王王王王", "1990", "6", "15", "9", "Option2");
    press(qPrintable(button));
    QCOMPARE(result(), reading(code));
  }

  void wangXiaomingTodayIsTheTopLineOfBi() {
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    QCOMPARE(result(), reading(686));
  }

  void anUntouchedWindowAnswersWithAnEntryCheck() {
    press("Command1");
    QCOMPARE(result(), QStringLiteral("请选择性别!"));
  }

  void aFailedCheckShowsItsMessage() {
    fill("王小明", "0", "13", "15", "9", "Option1");
    press("Command2");
    QCOMPARE(result(), QStringLiteral("请正确填写出生月份！"));
  }

  void aMomentOutsideTheSpanShowsTheCoverageMessage() {
    now_ = QDateTime(QDate(2009, 1, 25), QTime(23, 30));
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command1");
    QCOMPARE(result(), QStringLiteral("对不起，计算机系统时间已超出本版本服务范围！"));
  }

  void theClockIsReadAtEveryClick() {
    fill("王王王王王", "1990", "6", "15", "9", "Option1");
    now_ = QDateTime(QDate(2009, 6, 22), QTime(23, 30));
    press("Command4");
    QCOMPARE(result(), reading(566));
    now_ = QDateTime(QDate(2009, 12, 31), QTime(23, 0));
    press("Command4");
    QCOMPARE(result(), reading(344));
  }

  void aSecondClickReplacesTheText() {
    fill("王小明", "1990", "6", "15", "9", nullptr);
    press("Command3");
    QCOMPARE(result(), QStringLiteral("请选择性别!"));
    QTest::mouseClick(control<QRadioButton>("Option1"), Qt::LeftButton);
    press("Command3");
    QCOMPARE(result(), reading(686));
  }

  void changingAnEntryLeavesTheResultUntilTheNextClick() {
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    QTest::keyClicks(control<QLineEdit>("Text2"), "abc");
    control<QLineEdit>("Text4")->clear();
    QTest::mouseClick(control<QRadioButton>("Option2"), Qt::LeftButton);
    QCOMPARE(result(), reading(686));
    press("Command3");
    QCOMPARE(result(), QStringLiteral("出生年份不能为空，请完整填写！！"));
  }

  void theClickLeavesTheEntriesAsTyped() {
    fill(" 王小明 ", " 1990 ", "6", "15", "9", "Option1");
    press("Command1");
    QCOMPARE(control<QLineEdit>("Text2")->text(), QStringLiteral(" 王小明 "));
    QCOMPARE(control<QLineEdit>("Text4")->text(), QStringLiteral(" 1990 "));
  }

  void everyReadingFitsTheResultLabel() {
    auto* label = control<ResultLabel>("Label10");
    const qreal em = QFontInfo(label->font()).pixelSize();
    int longest = 0;
    for (int code = 111; code <= 886; ++code) {
      const QString text = reading(code);
      if (text.isEmpty()) continue;
      const auto lines = label->lines(text);
      QCOMPARE(lines.texts.join(QString()), text);
      QVERIFY2(lines.texts.size() * lines.pitch <= label->contentsRect().height() + 0.01,
               qPrintable(text));
      // The lines may draw closer together, but never so close that they run into each other.
      QVERIFY2(lines.pitch >= 0.85 * em, qPrintable(text));
      longest = std::max(longest, static_cast<int>(lines.texts.size()));
      // the grade tag stays whole on one line
      QVERIFY2(lines.texts.back().contains(QStringLiteral("【")), qPrintable(text));
    }
    QVERIFY(longest >= 6);  // the longest readings do wrap to six lines or more
  }

  void instructionsButtonShowsOneWindowAndBringsItToTheFront() {
    QVERIFY(!window_->instructions());
    press("Command5");
    QPointer<InstructionsWindow> first = window_->instructions();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(!first->parentWidget());
    first->showMinimized();
    press("Command5");
    press("Command5");
    QCOMPARE(window_->instructions(), first.data());
    QVERIFY(!(first->windowState() & Qt::WindowMinimized));
    const auto windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(
                 windows.begin(), windows.end(),
                 [](QWidget* w) { return qobject_cast<InstructionsWindow*>(w) && w->isVisible(); }),
             1);
  }

  void instructionsOpenedByKeyboardTakeTheKeyboardAndEscapeClosesThem() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    control<QWidget>("Command5")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control<QWidget>("Command5"), Qt::Key_Return);
    QPointer<InstructionsWindow> instructions = window_->instructions();
    QVERIFY(instructions);
    QVERIFY(QTest::qWaitForWindowActive(instructions.data()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : instructions.data(),
                    Qt::Key_Escape);
    QTRY_VERIFY(!instructions);
  }

  void instructionsCanBeReopenedAfterClosing() {
    press("Command5");
    QPointer<InstructionsWindow> first = window_->instructions();
    QVERIFY(first->close());
    QTRY_VERIFY(!first);  // deleted on close
    press("Command5");
    QVERIFY(window_->instructions());
    QVERIFY(window_->instructions()->isVisible());
  }

  void forecastsWorkWhileTheInstructionsAreOpen() {
    press("Command5");
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    QCOMPARE(result(), reading(686));
    QVERIFY(window_->instructions()->isVisible());
  }

  void theProgramRunsUntilItsLastWindowCloses() {
    press("Command5");
    QPointer<InstructionsWindow> instructions = window_->instructions();
    bool running_after_main_closed = false;
    QTimer::singleShot(0, this, [&] {
      window_->close();
      QTimer::singleShot(50, this, [&] {
        running_after_main_closed = instructions && instructions->isVisible();
        if (instructions) instructions->close();
      });
    });
    QTimer::singleShot(10'000, this, [] { QCoreApplication::exit(1); });  // a hung loop fails
    qApp->setQuitOnLastWindowClosed(true);
    const int exit_code = QApplication::exec();
    qApp->setQuitOnLastWindowClosed(false);
    QCOMPARE(exit_code, 0);
    QVERIFY(running_after_main_closed);
  }

  void anotherEditionGivesReadingsInItsOwnYear() {
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 5));
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    QCOMPARE(result(),
             QStringLiteral("对不起，计算机系统时间已超出本版本服务范围！"));  // the 2009 edition
    MainWindow edition_2026([this] { return now_; }, Edition(2026));
    for (const char* box : {"Text2", "Text4", "Text5", "Text6", "Text7"})
      edition_2026.findChild<QLineEdit*>(QLatin1String(box))
          ->setText(control<QLineEdit>(box)->text());
    edition_2026.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    // 王小明 sums to 15; 12 December 2026 is 十一月初四: qigua(15 + 11 + 10, 4) = 4 / 8 / 4
    QTest::mouseClick(edition_2026.findChild<QPushButton*>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    QCOMPARE(edition_2026.findChild<ResultLabel*>(QStringLiteral("Label10"))->text(), reading(484));
  }

  void theBannerAndTheInstructionsFollowTheEdition() {
    MainWindow edition_2026([this] { return now_; }, Edition(2026));
    edition_2026.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edition_2026));
    const QRect banner_rect(0, 0, 211, 59);
    const QImage shown_2026 =
        edition_2026.grab(banner_rect).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown_2009 =
        window_->grab(banner_rect).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown_2009,
             banner(Edition(2009), 1.0).toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(shown_2026,
             banner(Edition(2026), 1.0).toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(shown_2026 != shown_2009);
    QTest::mouseClick(edition_2026.findChild<QPushButton*>(QStringLiteral("Command5")),
                      Qt::LeftButton);
    QVERIFY(edition_2026.instructions());
    QVERIFY(edition_2026.instructions()->painted_text().contains(
        QStringLiteral("8、本版适用于2026年2月17日（农历丙午年正月初一）至2026年12月31日。")));
    delete edition_2026.instructions();
  }

  void choosingThisYearsEditionGivesTodaysReadingAsTheOptionCurrentDoes() {
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 5));
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    QCOMPARE(result(), QStringLiteral("对不起，计算机系统时间已超出本版本服务范围！"));
    choose("edition_this_year");
    QCOMPARE(window_->edition(), Edition(2026));
    QVERIFY(result().isEmpty());  // it spoke of the 2009 edition
    QVERIFY(control<ResultLabel>("Label10")->toolTip().isEmpty());
    press("Command3");
    const Edition current =
        read_command_line({"qingwu-guali", "--edition", "current"}, now_).edition;
    const auto expected =
        liuri({u"王小明", u"1990", u"6", u"15", u"9", Gender::male}, {2026, 12, 12, 14}, current);
    QCOMPARE(result(), QString::fromUtf16(expected.data(), qsizetype(expected.size())));
    // 王小明 sums to 15; 12 December 2026 is 十一月初四: qigua(15 + 11 + 10, 4) = 4 / 8 / 4
    QCOMPARE(result(), reading(484));
  }

  void theBannerTheDescriptionAndNoteEightFollowTheChoice_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("year");
    QTest::newRow("this year's") << "edition_this_year" << 2026;
    QTest::newRow("the 2009 edition again") << "edition_2009" << 2009;
  }

  void theBannerTheDescriptionAndNoteEightFollowTheChoice() {
    QFETCH(QString, choice);
    QFETCH(int, year);
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 5));
    window_->set_edition(Edition(2030));  // so that either choice changes the edition
    press("Command5");                    // the instructions are open while the edition changes
    choose(qPrintable(choice));
    QCOMPARE(window_->edition(), Edition(year));
    QCOMPARE(window_->accessibleDescription(), kProgramName + QStringLiteral(" %1版").arg(year));
    QTRY_COMPARE(shown_banner(*window_), banner_of(year));
    const QString note_eight = QStringLiteral("8、本版适用于%1。").arg(edition_span(Edition(year)));
    InstructionsWindow* open = window_->instructions();
    QVERIFY(open->painted_text().contains(note_eight));
    InstructionsWindow fresh{Edition(year)};
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(open->grab().toImage(), fresh.grab().toImage());
    // and the next instructions window opens with it
    delete open;
    press("Command5");
    QVERIFY(window_->instructions()->painted_text().contains(note_eight));
  }

  void theBannersMenuHoldsTheSameChoicesAndOnlyTheBannerHasIt_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the banner's title") << QPoint(105, 25) << true;
    QTest::newRow("the banner's bottom corner") << QPoint(210, 58) << true;
    QTest::newRow("below the banner") << QPoint(105, 62) << false;
    QTest::newRow("the caption 姓名：") << QPoint(40, 85) << false;
  }

  void theBannersMenuHoldsTheSameChoicesAndOnlyTheBannerHasIt() {
    QFETCH(QPoint, at);
    QFETCH(bool, opens);
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 5));
    QWidget* under = window_->childAt(at);
    QWidget* receiver = under ? under : window_.get();
    QContextMenuEvent request(QContextMenuEvent::Mouse, receiver->mapFrom(window_.get(), at),
                              window_->mapToGlobal(at));
    QApplication::sendEvent(receiver, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, opens);
    if (!menu) return;
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    QCOMPARE(texts, (QStringList{"2026版", "2009版", "其他年份…", "", "简体", "繁體", "",
                                 "笔画：规范", "笔画：康熙字典", "", "真太阳时…"}));
    menu->findChild<QAction*>(QStringLiteral("edition_this_year"))->trigger();
    menu->close();
    QCOMPARE(window_->edition(), Edition(2026));
  }

  void anotherYearIsChosenInADialog_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("year");
    QTest::newRow("2030, accepted") << true << 2030;
    QTest::newRow("2030, cancelled") << false << 2009;
  }

  void anotherYearIsChosenInADialog() {
    QFETCH(bool, accept);
    QFETCH(int, year);
    choose("edition_other");
    auto* dialog = window_->findChild<EditionDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(control<QSpinBox>("year")->value(), 2009);  // the edition in use
    control<QSpinBox>("year")->setValue(2030);
    QTest::mouseClick(control<QPushButton>(accept ? "ok" : "cancel"), Qt::LeftButton);
    QCOMPARE(window_->edition(), Edition(year));
    QCOMPARE(window_->accessibleDescription(), kProgramName + QStringLiteral(" %1版").arg(year));
    QTRY_VERIFY(!window_->findChild<EditionDialog*>());  // gone, and nothing of it kept
  }

  void theChoiceLastsOnlyWhileTheWindowDoes() {
    choose("edition_other");
    control<QSpinBox>("year")->setValue(2030);
    QTest::mouseClick(control<QPushButton>("ok"), Qt::LeftButton);
    QCOMPARE(window_->edition(), Edition(2030));
    window_.reset();
    // the next start, with no option, is the 2009 edition again
    window_ = std::make_unique<MainWindow>([this] { return now_; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->edition(), Edition(2009));
    QCOMPARE(window_->accessibleDescription(), kProgramName + QStringLiteral(" 2009版"));
    QCOMPARE(shown_banner(*window_), banner_of(2009));
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    QCOMPARE(result(), reading(686));
  }

  void choosingTheEditionInUseLeavesTheResult() {
    fill("王小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    choose("edition_2009");
    QCOMPARE(result(), reading(686));
    QVERIFY(!control<ResultLabel>("Label10")->toolTip().isEmpty());
  }

  // Where a program would keep a choice: Qt's settings and the folders for a user's files (in
  // Qt's test mode, folders of their own).
  static QStringList places_a_choice_could_be_kept() {
    QStringList places;
    for (auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::AppConfigLocation,
                          QStandardPaths::GenericDataLocation, QStandardPaths::AppDataLocation,
                          QStandardPaths::GenericCacheLocation})
      places << QStandardPaths::writableLocation(location);
    return places;
  }

  // 简体 → 繁體 → 简体 from the result's menu: every word of the window follows, the result
  // written in the other script goes, a screen reader hears which script is in use, and nothing
  // is kept anywhere.
  void theScriptIsSwitchedBothWaysAndNothingIsSaved() {
    QVERIFY(QStandardPaths::isTestModeEnabled());
    for (const QString& place : places_a_choice_could_be_kept()) QDir(place).removeRecursively();
    struct Step {
      const char* choice;
      Script script;
      const char *title, *gender, *instructions, *hour_box, *gender_group, *heard;
    };
    const Step steps[] = {
        {"script_traditional", Script::traditional, "青梧卦曆", "性別：", "使用說明", "出生時刻",
         "性別", "已改用繁體。"},
        {"script_simplified", Script::simplified, "青梧卦历", "性别：", "使用说明", "出生时刻",
         "性别", "已改用简体。"},
    };
    fill("王小明", "1990", "6", "15", "9", "Option1");
    for (const Step& step : steps) {
      press("Command3");
      QVERIFY(!result().isEmpty());
      choose(step.choice);
      QCoreApplication::sendPostedEvents();  // Qt's word of the new translators
      QCOMPARE(window_->script(), step.script);
      QCOMPARE(script_in_use(), step.script);
      QCOMPARE(window_->windowTitle(), QString::fromUtf8(step.title));
      QCOMPARE(window_->accessibleDescription(), QString::fromUtf8(step.title) + " 2009版");
      QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("姓名："));  // the same in both
      QCOMPARE(control<QLabel>("Label2")->text(), QString::fromUtf8(step.gender));
      QCOMPARE(control<QPushButton>("Command5")->text(), QString::fromUtf8(step.instructions));
      QCOMPARE(control<QPushButton>("Command5")->accessibleName(),
               QString::fromUtf8(step.instructions));
      QCOMPARE(control<QLineEdit>("Text7")->accessibleName(), QString::fromUtf8(step.hour_box));
      QCOMPARE(control<QRadioButton>("Option2")->accessibleDescription(),
               QString::fromUtf8(step.gender_group));
      QCOMPARE(result(), QString());
      QVERIFY(control<ResultLabel>("Label10")->toolTip().isEmpty());
      QCOMPARE(control<QWidget>("announcer")->accessibleName(), QString::fromUtf8(step.heard));
      // the menu shows the choice made
      std::unique_ptr<QMenu> menu(control<ResultLabel>("Label10")->create_context_menu(nullptr));
      QVERIFY(menu->findChild<QAction*>(QLatin1String(step.choice))->isChecked());
    }
    QVERIFY(QSettings().allKeys().isEmpty());
    QVERIFY(QSettings(kProgramName, kProgramName).allKeys().isEmpty());
    for (const QString& place : places_a_choice_could_be_kept())
      QVERIFY2(!QDir(place).exists() || QDir(place).isEmpty(), qPrintable(place));
  }

  // In 繁體 each traditional character counts its own strokes: 張 11, 小 3, 明 8 = 22; in 简体 張
  // is not in the table and counts 0. On 10 June 2009 (lunar 5/18) at 14:05, 本日运势.
  void aTraditionalNameIsCountedInTraditional_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("strokes_line");
    // 22 + 5 + 10 = 37: upper 37 mod 8 = 5 巽, lower 55 mod 8 = 7 艮, line 55 mod 6 = 1: 571.
    QTest::newRow("繁體") << Script::traditional << 22 << 571
                          << "大雁飛到水邊，初出茅廬會遇險和非議，但無大礙【半吉】。"
                          << "張11 小3 明8，共22畫，筆畫按臺灣標準字體";
    // 11 + 5 + 10 = 26: upper 2 兑, lower 44 mod 8 = 4 震, line 44 mod 6 = 2: 242.
    QTest::newRow("简体") << Script::simplified << 11 << 242 << reading(242)
                          << "張0 小3 明8，共11画，笔画按规范字形（繁体字、字母等不计笔画）";
  }

  void aTraditionalNameIsCountedInTraditional() {
    QFETCH(Script, script);
    QFETCH(int, strokes);
    QFETCH(int, code);
    QFETCH(QString, answer);
    QFETCH(QString, strokes_line);
    window_->set_script(script);
    fill("張小明", "1990", "6", "15", "9", "Option1");
    press("Command3");
    // the engine casts the same
    const ForecastDetails cast =
        explain(Horizon::day, {u"張小明", u"1990", u"6", u"15", u"9", Gender::male},
                Moment{2009, 6, 10, 14}, Edition(), script);
    QCOMPARE(cast.casting.strokes, strokes);
    QCOMPARE(cast.casting.code.number(), code);
    QCOMPARE(result(), answer);
    const QStringList details = control<ResultLabel>("Label10")->toolTip().split(u'\n');
    QCOMPARE(details.first(), strokes_line);
    // in 简体 the details tell how to have 張 counted
    const bool tells_the_way = details[1].contains(QStringLiteral("--script traditional"));
    QCOMPARE(tells_the_way, script == Script::simplified);
  }

  // 规范 → 康熙字典 → 规范 from the result's menu, in either script: the result, counted the other
  // way, goes, a screen reader hears the count chosen, the next forecast counts by it and its
  // details say so, and nothing is kept anywhere. On 10 June 2009 at 14:05, 本日运势.
  void theStrokeCountIsSwitchedBothWaysAndNothingIsSaved_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("menu");  // the standard and the 康熙 choice
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("lines");  // the details' strokes line, standard then 康熙
    QTest::addColumn<QList<int>>("strokes");
    QTest::newRow("繁體") << Script::traditional << "陳小明"
                          << QStringList{"筆畫：標準", "筆畫：康熙字典"}
                          << QStringList{"姓名筆畫已改按標準計。", "姓名筆畫已改按康熙字典計。"}
                          << QStringList{"陳11 小3 明8，共22畫，筆畫按臺灣標準字體",
                                         "陳16 小3 明8，共27畫，筆畫按康熙字典"}
                          << QList<int>{22, 27};
    QTest::newRow("简体") << Script::simplified << "陈小明"
                          << QStringList{"笔画：规范", "笔画：康熙字典"}
                          << QStringList{"姓名笔画已改按规范计。", "姓名笔画已改按康熙字典计。"}
                          << QStringList{"陈7 小3 明8，共18画，笔画按规范字形",
                                         "陈(陳)16 小3 明8，共27画，笔画按康熙字典"}
                          << QList<int>{18, 27};
  }

  void theStrokeCountIsSwitchedBothWaysAndNothingIsSaved() {
    QFETCH(Script, script);
    QFETCH(QString, name);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, strokes);
    for (const QString& place : places_a_choice_could_be_kept()) QDir(place).removeRecursively();
    window_->set_script(script);
    QCOMPARE(window_->strokes(), StrokeCount::standard);  // the default at every start
    fill(name, "1990", "6", "15", "9", "Option1");
    const struct {
      const char* choice;
      StrokeCount count;
      int at;  // in the rows' lists
    } steps[] = {{"strokes_kangxi", StrokeCount::kangxi, 1},
                 {"strokes_standard", StrokeCount::standard, 0}};
    for (const auto& step : steps) {
      press("Command3");
      QVERIFY(!result().isEmpty());
      choose(step.choice);
      QCOMPARE(window_->strokes(), step.count);
      QCOMPARE(result(), QString());
      QVERIFY(control<ResultLabel>("Label10")->toolTip().isEmpty());
      QCOMPARE(control<QWidget>("announcer")->accessibleName(), heard[step.at]);
      std::unique_ptr<QMenu> shown(control<ResultLabel>("Label10")->create_context_menu(nullptr));
      QCOMPARE(shown->findChild<QAction*>("strokes_standard")->text(), menu[0]);
      QCOMPARE(shown->findChild<QAction*>("strokes_kangxi")->text(), menu[1]);
      QVERIFY(shown->findChild<QAction*>(QLatin1String(step.choice))->isChecked());

      press("Command3");
      const EntryFields entries{name.toStdU16String(), u"1990", u"6", u"15", u"9", Gender::male};
      const Casting cast = qingwu::cast(Horizon::day, entries, Moment{2009, 6, 10, 14}, Edition(),
                                        script, step.count);
      QCOMPARE(cast.strokes, strokes[step.at]);
      QCOMPARE(result(), to_qstring(cast.text));
      QCOMPARE(control<ResultLabel>("Label10")->toolTip().split(u'\n').first(), lines[step.at]);
    }
    QVERIFY(QSettings().allKeys().isEmpty());
    QVERIFY(QSettings(kProgramName, kProgramName).allKeys().isEmpty());
    for (const QString& place : places_a_choice_could_be_kept())
      QVERIFY2(!QDir(place).exists() || QDir(place).isEmpty(), qPrintable(place));
  }

  // Qt's own words, as the name box's menu shows them, come from Qt's translation of the script.
  void theNameBoxsMenuIsInChinese_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("简体") << Script::simplified
                          << QStringList{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)",
                                         "粘贴(&P)", "删除",     "全选"};
    QTest::newRow("繁體") << Script::traditional
                          << QStringList{"復原(&U)", "重做(&R)", "剪下(&T)", "複製(&C)",
                                         "貼上(&P)", "刪除",     "全部選擇"};
  }

  void theNameBoxsMenuIsInChinese() {
    QFETCH(Script, script);
    QFETCH(QStringList, words);
    window_->set_script(script);
    std::unique_ptr<QMenu> menu(control<QLineEdit>("Text2")->createStandardContextMenu());
    QStringList shown;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) shown << action->text().section(u'\t', 0, 0);  // no shortcut
    QCOMPARE(shown, words);
  }

  // Shift+F10 opens a box's own menu from the keyboard, on X11 as on Windows.
  void shiftF10OpensTheNameBoxsMenu() {
    window_->set_script(Script::traditional);
    auto* box = control<QLineEdit>("Text2");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu->actions().first()->text().section(u'\t', 0, 0), QStringLiteral("復原(&U)"));
    menu->close();
  }

  // Shift+F10 on the result opens its menu of editions, scripts and 真太阳时….
  void shiftF10OpensTheResultsMenu() {
    auto* result = control<ResultLabel>("Label10");
    result->setFocus();
    QTest::keyClick(result, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("solar_time")));
    menu->close();
  }

  // The faces of 繁體 come first in 繁體, those of 简体 after them for what they lack.
  void theFacesFollowTheScript() {
    QCOMPARE(control<QLabel>("Label1")->font().families(), QStringList{"宋体"});
    window_->set_script(Script::traditional);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(control<QLabel>("Label1")->font().families(), (QStringList{"新細明體", "宋体"}));
    QCOMPARE(control<QLineEdit>("Text2")->font().families(), (QStringList{"標楷體", "隶书"}));
    QCOMPARE(control<QLineEdit>("Text2")->font().pointSizeF(), 12.0);
    window_->set_script(Script::simplified);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(control<QLineEdit>("Text2")->font().families(), QStringList{"隶书"});
  }

  // The banner's title reads 青梧卦曆 in 繁體.
  void theBannerFollowsTheScript() {
    const QImage simplified = shown_banner(*window_);
    window_->set_script(Script::traditional);
    QCoreApplication::processEvents();
    const QImage traditional = shown_banner(*window_);
    QCOMPARE(traditional, banner(Edition(), 1.0, Script::traditional)
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32));
    QVERIFY(traditional != simplified);
  }

  void resizingMovesNothing() {
    const QRect before = control<QWidget>("Label10")->geometry();
    window_->resize(400, 700);
    QCoreApplication::processEvents();
    QCOMPARE(control<QWidget>("Label10")->geometry(), before);
    QCOMPARE(control<QWidget>("Command5")->geometry(), QRect(0, 491, 212, 25));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);      // the test cases open and close windows one by one
  QStandardPaths::setTestModeEnabled(true);  // nothing of the user's is touched
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
