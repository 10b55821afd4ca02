// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a screen reader and a keyboard user get from the main window.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "ui/cast_details.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_style.h"
#include "ui/result_label.h"
#include "ui/version.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;
using namespace qingwu::ui::testing;

// The accessible name a widget has each time it is shown.
class ShowWatcher : public QObject {
 public:
  QStringList names;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      names << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
    return false;
  }
};

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> window_;
  QDateTime now_ = k10June14h;

  template <typename T>
  T* control(const char* name) {
    return testing::control<T>(window_.get(), name);
  }
  QAccessibleInterface* accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(control<QWidget>(name));
  }
  QString read_result() {
    QAccessibleTextInterface* text = accessible("Label10")->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
  }
  void fill(const QString& name, const QString& hour) {
    control<QLineEdit>("Text2")->setText(name);
    control<QLineEdit>("Text4")->setText(QStringLiteral("1990"));
    control<QLineEdit>("Text5")->setText(QStringLiteral("6"));
    control<QLineEdit>("Text6")->setText(QStringLiteral("15"));
    control<QLineEdit>("Text7")->setText(hour);
    QTest::mouseClick(control<QRadioButton>("Option1"), Qt::LeftButton);
  }
  void press(const char* button) {
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
  }

 private slots:
  void initTestCase() {
    install_font_substitutes();
    install_accessibility();
    QApplication::setStyle(create_program_style());  // as the program does
  }

  void init() {
    now_ = k10June14h;
    window_ = std::make_unique<MainWindow>([this] { return now_; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void theResultLabelIsReadAsItsText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a reading") << "王小明"
                               << "9" << k10June14h << reading(686);
    QTest::newRow("a check message") << "王小明"
                                     << "0" << k10June14h << "出生时刻不能为空，请完整填写！";
    QTest::newRow("the coverage message") << "王小明"
                                          << "9" << QDateTime(QDate(2026, 12, 12), QTime(14, 0))
                                          << "对不起，计算机系统时间已超出本版本服务范围！";
  }

  void theResultLabelIsReadAsItsText() {
    QFETCH(QString, name);
    QFETCH(QString, hour);
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);
    now_ = now;
    fill(name, hour);
    press("Command3");
    QCOMPARE(read_result(), expected);
    // Named by its text, which is what a screen reader speaks of it; a section, whose description
    // Orca speaks as well, where a label's it never does.
    QCOMPARE(accessible("Label10")->text(QAccessible::Name), expected);
    QCOMPARE(accessible("Label10")->role(), QAccessible::Section);
  }

  void everyAnswerIsAnnouncedTheSameAgainToo() {
    QWidget* announcer = control<QWidget>("announcer");
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QVERIFY(announcer->isVisible());
    QVERIFY(announcer->size().isEmpty());  // nothing to see, nothing to review
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    // Where the announcement is a notification that appears, each answer appears with its name.
    ShowWatcher shows;
    announcer->installEventFilter(&shows);
    const bool by_showing = Announcer::announcing_event() == QAccessible::ObjectShow;

    const auto press_and_hear = [&](const char* button, const QString& answer) {
      shows.names.clear();
      press(button);
      QCOMPARE(control<ResultLabel>("Label10")->text(), answer);
      QCOMPARE(notification->text(QAccessible::Name), answer);
      if (by_showing) QCOMPARE(shows.names, QStringList{answer});
    };
    press_and_hear("Command3", QStringLiteral("请选择性别!"));
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press_and_hear("Command3", reading(686));
    press_and_hear("Command3", reading(686));  // the same answer is heard again
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 0));
    press_and_hear("Command1", QStringLiteral("对不起，计算机系统时间已超出本版本服务范围！"));
  }

  void theGenderButtonsAreAnnouncedWithTheirGroup() {
    for (const char* option : {"Option1", "Option2"})
      QCOMPARE(accessible(option)->text(QAccessible::Description), QStringLiteral("性别"));
    QCOMPARE(accessible("Option1")->text(QAccessible::Name), QStringLiteral("男"));
    QCOMPARE(accessible("Option2")->text(QAccessible::Name), QStringLiteral("女"));
  }

  void captionsLabelTheirBoxes_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("姓名：") << "Label1"
                            << "Text2";
    QTest::newRow("性别：") << "Label2"
                            << "Option1";
    QTest::newRow("出生：") << "Label3"
                            << "Text4";
    QTest::newRow("年") << "Label4"
                        << "Text4";
    QTest::newRow("月") << "Label5"
                        << "Text5";
    QTest::newRow("日") << "Label6"
                        << "Text6";
    QTest::newRow("时") << "Label7"
                        << "Text7";
  }

  void captionsLabelTheirBoxes() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    QAccessibleInterface* caption = accessible(qPrintable(label));
    const auto labelled_by = accessible(qPrintable(box))->relations(QAccessible::Label);
    QVERIFY(std::any_of(labelled_by.begin(), labelled_by.end(),
                        [&](const auto& r) { return r.first == caption; }));
    const auto labels = caption->relations(QAccessible::Labelled);
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [&](const auto& r) { return r.first->object()->objectName() == box; }));
  }

  void thePicturesArePassedOverAndTheResultIsNot() {
    for (const char* picture : {"Image1", "Image2", "Image3"}) {
      QVERIFY2(accessible(picture)->state().invisible, picture);
      QVERIFY2(accessible(picture)->text(QAccessible::Name).isEmpty(), picture);
    }
    QVERIFY(!accessible("Label10")->state().invisible);
    QVERIFY(!accessible("Command3")->state().invisible);
  }

  void theResultIsSelectableTextThatTakesTheFocusByClick() {
    auto* label = control<ResultLabel>("Label10");
    QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), label);
    QVERIFY(accessible("Label10")->state().focused);
  }

  void ctrlCAndTheMenuCopyTheSelectionOrElseTheWholeAnswer_data() {
    QTest::addColumn<bool>("by_menu");
    QTest::addColumn<int>("selection_start");
    QTest::addColumn<int>("selection_length");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Ctrl+C, nothing selected") << false << -1 << 0 << reading(686);
    QTest::newRow("Ctrl+C, a selection") << false << 0 << 5 << "想依附于人";
    QTest::newRow("menu, nothing selected") << true << -1 << 0 << reading(686);
    QTest::newRow("menu, a selection") << true << 23 << 4 << "【凶】。";
  }

  void ctrlCAndTheMenuCopyTheSelectionOrElseTheWholeAnswer() {
    QFETCH(bool, by_menu);
    QFETCH(int, selection_start);
    QFETCH(int, selection_length);
    QFETCH(QString, copied);
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    auto* label = control<ResultLabel>("Label10");
    label->setFocus(Qt::TabFocusReason);
    if (selection_start >= 0) label->setSelection(selection_start, selection_length);
    QGuiApplication::clipboard()->clear();
    if (by_menu) {
      std::unique_ptr<QMenu> menu(label->create_context_menu(nullptr));
      menu->findChild<QAction*>(QStringLiteral("copy"))->trigger();
    } else {
      QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    int start = 0, end = 0;
    accessible("Label10")->textInterface()->selection(0, &start, &end);
    QCOMPARE(end - start, selection_start >= 0 ? selection_length : 0);
  }

  void theKeyboardSelectsInTheResult() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    auto* label = control<ResultLabel>("Label10");
    label->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i) QTest::keyClick(label, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(label->selectedText(), QStringLiteral("想依附于人"));
    // to the end of the line as drawn, then of the whole answer
    QTest::keyClick(label, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(label->selectedText(), label->lines(label->text()).texts.front());
    QTest::keyClick(label, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading(686));
  }

  void shiftF10OpensTheCopyMenu() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    auto* label = control<ResultLabel>("Label10");
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("copy")));
    menu->close();
  }

  void shiftF10OpensTheMenuOnTheEmptyResultWithTheEditions_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("in_use");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("checked");
    // A separator stands between 复制 and the editions, and between those and the scripts.
    QTest::newRow("2026, at start") << QDateTime(QDate(2026, 12, 12), QTime(14, 5)) << 2009
                                    << QStringList{"复制",       "",
                                                   "起卦详情…",  "复制为图片",
                                                   "",           "2026版",
                                                   "2009版",     "其他年份…",
                                                   "",           "简体",
                                                   "繁體",       "",
                                                   "笔画：规范", "笔画：康熙字典",
                                                   "",           "真太阳时…"}
                                    << "2009版";
    QTest::newRow("2026, another year in use")
        << QDateTime(QDate(2026, 12, 12), QTime(14, 5)) << 2030
        << QStringList{"复制",   "",           "起卦详情…",      "复制为图片", "",         "2026版",
                       "2009版", "2030版",     "其他年份…",      "",           "简体",     "繁體",
                       "",       "笔画：规范", "笔画：康熙字典", "",           "真太阳时…"}
        << "2030版";
    QTest::newRow("2009: this year's edition is the 2009 edition")
        << k10June14h << 2009
        << QStringList{"复制",           "", "起卦详情…", "复制为图片", "", "2009版",
                       "其他年份…",      "", "简体",      "繁體",       "", "笔画：规范",
                       "笔画：康熙字典", "", "真太阳时…"}
        << "2009版";
    QTest::newRow("a clock past 2099: the nearest edition")
        << QDateTime(QDate(2150, 1, 1), QTime(9, 0)) << 2099
        << QStringList{"复制",       "",
                       "起卦详情…",  "复制为图片",
                       "",           "2099版",
                       "2009版",     "其他年份…",
                       "",           "简体",
                       "繁體",       "",
                       "笔画：规范", "笔画：康熙字典",
                       "",           "真太阳时…"}
        << "2099版";
  }

  void shiftF10OpensTheMenuOnTheEmptyResultWithTheEditions() {
    QFETCH(QDateTime, now);
    QFETCH(int, in_use);
    QFETCH(QStringList, items);
    QFETCH(QString, checked);
    now_ = now;
    window_->set_edition(Edition(in_use));
    auto* label = control<ResultLabel>("Label10");
    QVERIFY(label->text().isEmpty());
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts, ticked;
    for (QAction* action : menu->actions()) {
      texts << action->text();
      if (action->isChecked()) ticked << action->text();
    }
    QCOMPARE(texts, items);
    QCOMPARE(ticked,
             (QStringList{checked, "简体", "笔画：规范"}));  // the edition, script and count in use
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("copy"))->isEnabled());  // nothing to copy
    // nor to show or copy as a picture
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("details"))->isEnabled());
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("copy_picture"))->isEnabled());
    // The keyboard reaches the editions: Down goes to the first of them, past the choices that
    // wait for a reading.
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->text(), items[5]);
    menu->close();
  }

  void theCoverageMessageTellsHowToChangeTheEditionFromHere() {
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 0));
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    QCOMPARE(read_result(), QStringLiteral("对不起，计算机系统时间已超出本版本服务范围！"));
    const QString details = control<ResultLabel>("Label10")->toolTip();
    QCOMPARE(accessible("Label10")->text(QAccessible::Description), details);
    QCOMPARE(details.section(u'\n', 1, 1),
             QStringLiteral("要改用2026版，请右键单击横幅或本结果，或在本结果上按 Shift+F10。"));
  }

  void theChosenEditionIsAnnouncedAndTheOldAnswerGoes() {
    now_ = QDateTime(QDate(2026, 12, 12), QTime(14, 0));
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    QWidget* announcer = control<QWidget>("announcer");
    ShowWatcher shows;
    announcer->installEventFilter(&shows);
    auto* label = control<ResultLabel>("Label10");
    std::unique_ptr<QMenu> menu(label->create_context_menu(nullptr));
    menu->findChild<QAction*>(QStringLiteral("edition_this_year"))->trigger();
    const QString heard = edition_chosen(Edition(2026));
    QVERIFY(heard.startsWith(QStringLiteral("已改用2026版")));
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), heard);
    if (Announcer::announcing_event() == QAccessible::ObjectShow)
      QCOMPARE(shows.names, QStringList{heard});
    QCOMPARE(read_result(), QString());
    QVERIFY(accessible("Label10")->text(QAccessible::Description).isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->text(QAccessible::Description),
             kProgramName + QStringLiteral(" 2026版"));
  }

  void theResultShowsItsFocusAndItsSelection() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    auto* label = control<ResultLabel>("Label10");
    const auto highlighted = [&] {
      const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRgb mark = label->palette().color(QPalette::Highlight).rgb();
      int count = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) count += shown.pixel(x, y) == mark;
      return count;
    };
    const QImage unfocused = label->grab().toImage();
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(label->grab().toImage() != unfocused);
    QCOMPARE(highlighted(), 0);
    label->setSelection(0, 5);
    QVERIFY(highlighted() > 0);
  }

  void theResultsLinesAreTheLinesItDraws() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    auto* label = control<ResultLabel>("Label10");
    const QStringList drawn = label->lines(label->text()).texts;
    QVERIFY(drawn.size() >= 3);
    QAccessibleTextInterface* text = accessible("Label10")->textInterface();
    QStringList read;
    int start = 0, end = 0;
    for (int offset = 0; offset < text->characterCount(); offset = end) {
      read << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
      QCOMPARE(start, offset);
      // every character of a line lies within the label, on that line's row
      const QRect first = text->characterRect(start);
      QVERIFY(label->rect().translated(label->mapToGlobal(QPoint())).contains(first));
      for (int i = start; i < end; ++i) QCOMPARE(text->characterRect(i).top(), first.top());
    }
    QCOMPARE(read, drawn);
  }

  void theBannerIsToldWithItsEdition() {
    QCOMPARE(QAccessible::queryAccessibleInterface(window_.get())->text(QAccessible::Description),
             kProgramName + QStringLiteral(" 2009版"));
    MainWindow edition_2026([] { return QDateTime(); }, Edition(2026));
    QCOMPARE(QAccessible::queryAccessibleInterface(&edition_2026)->text(QAccessible::Description),
             kProgramName + QStringLiteral(" 2026版"));
  }

  void theCastIsToldInTheTooltipAndTheDescription() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    const QString details = control<ResultLabel>("Label10")->toolTip();
    QVERIFY(details.startsWith(
        QStringLiteral("王4 小3 明8，共15画，笔画按规范字形\n农历己丑年五月十八\n")));
    QCOMPARE(accessible("Label10")->text(QAccessible::Description), details);
    QCOMPARE(read_result(), reading(686));  // the label's own text stays the reading alone
    control<QLineEdit>("Text7")->setText(QStringLiteral("0"));
    press("Command3");
    QVERIFY(control<ResultLabel>("Label10")->toolTip().isEmpty());  // a check message has no cast
    QVERIFY(accessible("Label10")->text(QAccessible::Description).isEmpty());
  }

  void keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  }

  void keysPressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    control<QWidget>("Command3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control<QWidget>("Command3"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(control<ResultLabel>("Label10")->text(), reading(686));
  }

  void returnWithAModifierPressesNothing() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    control<QWidget>("Command3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control<QWidget>("Command3"), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(control<ResultLabel>("Label10")->text().isEmpty());
  }

  void returnInABoxPressesNothing() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    QTest::keyClick(control<QWidget>("Text2"), Qt::Key_Return);
    QVERIFY(control<ResultLabel>("Label10")->text().isEmpty());
  }

  void everyButtonShowsAFocusMarkWhenTabbedTo() {
    std::map<QString, QImage> unfocused;
    for (auto* button : window_->findChildren<QPushButton*>())
      unfocused[button->objectName()] = button->grab().toImage();
    QCOMPARE(unfocused.size(), std::size_t(5));
    int seen = 0;
    for (int i = 0; i < 12; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
      if (!button) continue;
      ++seen;
      QVERIFY2(button->grab().toImage() != unfocused[button->objectName()],
               qPrintable(button->objectName()));
    }
    QCOMPARE(seen, 5);
  }

  void theContextMenuCopiesTheAnswer() {
    fill(QStringLiteral("王小明"), QStringLiteral("9"));
    press("Command3");
    auto* label = control<ResultLabel>("Label10");
    std::unique_ptr<QMenu> menu(label->create_context_menu(nullptr));
    auto* copy = menu->findChild<QAction*>(QStringLiteral("copy"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("复制"));
    QVERIFY(copy->isEnabled());
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), reading(686));
  }

  void thereIsNothingToCopyBeforeTheFirstAnswer() {
    std::unique_ptr<QMenu> menu(control<ResultLabel>("Label10")->create_context_menu(nullptr));
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("copy"))->isEnabled());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
