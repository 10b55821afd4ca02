// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the result label's one layout: what the mouse and the keyboard select, and what a
// screen reader reads and hears, are the lines as drawn.
#include "ui/result_label.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_style.h"
#include "ui/window_test_support.h"

using namespace qingwu;
using namespace qingwu::ui;
using namespace qingwu::ui::testing;

namespace {

// The reading that wraps to the most lines, the longest of those.
int longest_reading(const ResultLabel& label) {
  int best = 0;
  qsizetype best_lines = 0;
  for (int code = 111; code <= 886; ++code) {
    const QString text = reading(code);
    const qsizetype lines = label.lines(text).texts.size();
    if (lines > best_lines || (lines == best_lines && text.size() > reading(best).size())) {
      best = code;
      best_lines = lines;
    }
  }
  return best;
}

}  // namespace

class ResultLabelTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> window_;
  ResultLabel* label_ = nullptr;

  // The first character of drawn line `line` and the one past its last.
  std::pair<int, int> line_span(int line) {
    const QStringList lines = label_->lines(label_->text()).texts;
    int start = 0;
    for (int i = 0; i < line; ++i) start += int(lines[i].size());
    return {start, start + int(lines[line].size())};
  }
  // A point on the drawn row of `offset`, at the left or right edge of its character.
  QPoint on_row(int offset, bool right_edge) {
    const QRect box = label_->painted_character_box(offset);
    const int middle = box.top() + int(label_->lines(label_->text()).pitch / 2);
    return {right_edge ? box.right() - 1 : box.left() + 1, middle};
  }
  void drag(int from, int to_last) {
    QTest::mousePress(label_, Qt::LeftButton, {}, on_row(from, false));
    QTest::mouseMove(label_, on_row(to_last, true));
    QTest::mouseRelease(label_, Qt::LeftButton, {}, on_row(to_last, true));
  }
  QAccessibleTextInterface* text_interface() {
    return QAccessible::queryAccessibleInterface(label_)->textInterface();
  }

 private slots:
  void initTestCase() {
    install_font_substitutes();
    install_accessibility();
    QApplication::setStyle(create_program_style());
  }

  void init() {
    window_ = std::make_unique<MainWindow>([] { return k10June14h; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    label_ = control<ResultLabel>(window_.get(), "Label10");
  }

  void cleanup() { window_.reset(); }

  void dragAcrossTheThirdLineOfTheLongestReadingSelectsWhatIsDrawnThere() {
    const int code = longest_reading(*label_);
    label_->show_answer(reading(code), {});
    const QStringList drawn = label_->lines(label_->text()).texts;
    QCOMPARE(drawn.size(), 7);  // squeezed closer than the font's own spacing
    const auto [start, end] = line_span(2);
    drag(start, end - 1);
    QCOMPARE(label_->selectedText(), drawn[2]);
    int from = 0, to = 0;
    text_interface()->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(start, end));
    QCOMPARE(text_interface()->text(from, to), drawn[2]);
  }

  void shiftEndSelectsTheThirdLineOfTheLongestReadingAsDrawn() {
    label_->show_answer(reading(longest_reading(*label_)), {});
    const QStringList drawn = label_->lines(label_->text()).texts;
    label_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label_, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(label_, Qt::Key_Up);
    QTest::keyClick(label_, Qt::Key_Up);
    QTest::keyClick(label_, Qt::Key_Up);
    QTest::keyClick(label_, Qt::Key_Up);
    QTest::keyClick(label_, Qt::Key_Home);
    QCOMPARE(label_->caret(), line_span(2).first);
    QTest::keyClick(label_, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(label_->selectedText(), drawn[2]);
    QTest::keyClick(label_, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(label_->selectedText().startsWith(drawn[2] + drawn[3].left(1)));
  }

  void everyLineOfEveryReadingIsSelectedAndReadAsDrawn() {
    QAccessibleTextInterface* text = text_interface();
    for (int code = 111; code <= 886; ++code) {
      const QString answer = reading(code);
      if (answer.isEmpty()) continue;
      label_->show_answer(answer, {});
      const QStringList drawn = label_->lines(answer).texts;
      for (int line = 0; line < drawn.size(); ++line) {
        const auto [start, end] = line_span(line);
        const QString where = QStringLiteral("%1, line %2").arg(code).arg(line + 1);
        drag(start, end - 1);
        QVERIFY2(label_->selectedText() == drawn[line], qPrintable(where));
        int from = 0, to = 0;
        QCOMPARE(text->textAtOffset(start, QAccessible::LineBoundary, &from, &to), drawn[line]);
        QVERIFY2(from == start && to == end, qPrintable(where));
        QVERIFY2(text->offsetAtPoint(label_->mapToGlobal(on_row(start, false))) == start,
                 qPrintable(where));
      }
    }
  }

  // Whether assistive technology hears of each move is for the AT-SPI and Orca checks: events
  // reach it only while a screen reader listens.
  void theTextInterfaceFollowsTheKeyboardsCaretAndSelection() {
    label_->show_answer(reading(686), {});
    label_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label_, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(label_, Qt::Key_Right, Qt::ShiftModifier);
    int from = 0, to = 0;
    text_interface()->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(0, 2));
    QCOMPARE(text_interface()->cursorPosition(), 2);
    QTest::keyClick(label_, Qt::Key_Right);  // ends the selection at its end
    QCOMPARE(text_interface()->selectionCount(), 0);
    QCOMPARE(text_interface()->cursorPosition(), 2);
    QTest::keyClick(label_, Qt::Key_Right);
    QCOMPARE(text_interface()->cursorPosition(), 3);
  }

  void leftAndRightEndASelectionAtItsStartAndItsEnd() {
    label_->show_answer(reading(686), {});
    label_->setFocus(Qt::TabFocusReason);
    struct Case {
      Qt::Key key;
      int caret;
    };
    for (const Case c : {Case{Qt::Key_Left, 2}, Case{Qt::Key_Right, 6}}) {
      label_->setSelection(2, 4);
      QTest::keyClick(label_, c.key);
      QVERIFY(!label_->hasSelectedText());
      QCOMPARE(label_->caret(), c.caret);
    }
  }

  // A line's end is the next line's start: End keeps the caret on its own line, as drawn and as
  // a screen reader reads it, and Home, Up and Down then act on that line.
  void endKeepsTheCaretOnItsLine() {
    label_->show_answer(reading(longest_reading(*label_)), {});
    const QStringList drawn = label_->lines(label_->text()).texts;
    label_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label_, Qt::Key_End);
    QCOMPARE(label_->caret(), line_span(0).second);
    int from = 0, to = 0;
    QCOMPARE(text_interface()->textAtOffset(label_->caret(), QAccessible::LineBoundary, &from, &to),
             drawn[0]);
    QCOMPARE(
        text_interface()->textAfterOffset(label_->caret(), QAccessible::LineBoundary, &from, &to),
        drawn[1]);
    QTest::keyClick(label_, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(label_->painted_selection(), std::pair(0, line_span(0).second));
    QCOMPARE(label_->selectedText(), drawn[0]);

    QTest::keyClick(label_, Qt::Key_End);
    QTest::keyClick(label_, Qt::Key_Home);
    QCOMPARE(label_->caret(), 0);
    QTest::keyClick(label_, Qt::Key_End);
    QTest::keyClick(label_, Qt::Key_Down);  // to the second line, near its end
    QVERIFY(label_->caret() > line_span(1).first && label_->caret() <= line_span(1).second);
    QCOMPARE(text_interface()->textAtOffset(label_->caret(), QAccessible::LineBoundary, &from, &to),
             drawn[1]);
    // A step to the right from a line's end is a step onto the next line.
    QTest::keyClick(label_, Qt::Key_Up);
    QTest::keyClick(label_, Qt::Key_End);
    QTest::keyClick(label_, Qt::Key_Right);
    QCOMPARE(label_->caret(), line_span(1).first + 1);
  }

  // Characters as a reader sees them: a pair of surrogates, a letter and its combining accent.
  void keysStepOverWholeCharacters() {
    const QString text = QStringLiteral("甲e\u0301乙【\U0001D306吉】。");
    label_->show_answer(text, {});
    label_->setFocus(Qt::TabFocusReason);
    const QList<int> stops = {1, 3, 4, 5, 7, 8, 9, 10};
    for (int stop : stops) {
      QTest::keyClick(label_, Qt::Key_Right);
      QCOMPARE(label_->caret(), stop);
    }
    for (auto stop = stops.rbegin() + 1; stop != stops.rend(); ++stop) {
      QTest::keyClick(label_, Qt::Key_Left);
      QCOMPARE(label_->caret(), *stop);
    }
    QTest::keyClick(label_, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(label_->selectedText(), QStringLiteral("e\u0301"));
  }

  void theTagIsJoinedBetweenWholeCharactersOnly() {
    const QString joiner(QChar(0x2060));
    QCOMPARE(detail::keep_tags_whole(QStringLiteral("凶【半吉】。")),
             QStringLiteral("凶【\u2060半\u2060吉\u2060】。"));
    const QString laid_out = detail::keep_tags_whole(QStringLiteral("【\U0001D306e\u0301】"));
    QCOMPARE(laid_out, QStringLiteral("【\u2060\U0001D306\u2060e\u0301\u2060】"));
  }

  // A label with no room at all still takes a click and draws without a fault.
  void aLabelOfNoHeightTakesAClick() {
    label_->show_answer(reading(686), {});
    label_->resize(label_->width(), 0);
    QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(label_->caret() >= 0 && label_->caret() <= reading(686).size());
    label_->grab();
  }

  void assistiveTechnologyMovesTheCaretAndSelects() {
    label_->show_answer(reading(686), {});
    text_interface()->setSelection(0, 4, 9);
    QCOMPARE(label_->selectedText(), reading(686).mid(4, 5));
    QCOMPARE(text_interface()->cursorPosition(), 9);
    text_interface()->setCursorPosition(2);
    QVERIFY(!label_->hasSelectedText());
    QCOMPARE(label_->caret(), 2);
  }

  void aNewAnswerIsReadFromItsStart() {
    label_->show_answer(reading(686), {});
    label_->setSelection(3, 4);
    label_->show_answer(reading(111), {});
    QVERIFY(!label_->hasSelectedText());
    QCOMPARE(text_interface()->cursorPosition(), 0);
  }
};

QTEST_MAIN(ResultLabelTest)
#include "result_label_test.moc"
