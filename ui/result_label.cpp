// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The result label's one layout: its wrapping and line spacing, drawing, hit-testing, the caret
// and the selection.
#include "ui/result_label.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace qingwu::ui {
namespace detail {

QString keep_tags_whole(const QString& text, QList<int>* at) {
  QString laid_out;
  laid_out.reserve(text.size() + 8);
  // Joiners go only between characters as a reader sees them: never inside a surrogate pair, nor
  // between a letter and its combining marks.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  bool in_tag = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    characters.setPosition(i);
    if (in_tag && c != u'【' && characters.isAtBoundary()) laid_out += QChar(0x2060);
    if (at) *at << int(laid_out.size());
    laid_out += c;
    if (c == u'【') in_tag = true;
    if (c == u'】') in_tag = false;
  }
  if (at) *at << int(laid_out.size());
  return laid_out;
}

// A text as laid out in the label. A grade tag such as 【半吉】 is kept whole on one line by word
// joiners, which take no room and draw nothing; `at` gives where each character of the text and
// its end stand in the laid-out text. Line i lies at y = i * pitch from the top of the box.
struct ResultLayout {
  QList<int> at;
  QTextLayout lines;
  qreal pitch = 0;

  ResultLayout(const QString& text, const QFont& font, const QRect& box) {
    const QString laid_out = keep_tags_whole(text, &at);
    lines.setText(laid_out);
    lines.setFont(font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines.setTextOption(option);
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine())
      line.setLineWidth(box.width());
    lines.endLayout();

    // Seven lines of the longest readings would run past the bottom at the font's own spacing.
    const qreal natural = QFontMetricsF(font).lineSpacing();
    const int count = lines.lineCount();
    // A box of no height draws every line at its top.
    pitch = count > 0 ? std::clamp(box.height() / qreal(count), 0.0, natural) : natural;
    for (int i = 0; i < count; ++i) lines.lineAt(i).setPosition(QPointF(0, i * pitch));
  }

  int size() const { return int(at.size()) - 1; }
  // The offset in the text of a place between characters of the laid-out text; a place just
  // before a joiner is the place after it.
  int offset_of(int position) const {
    return int(std::lower_bound(at.begin(), at.end(), position) - at.begin());
  }
  // The line that the caret at `offset` stands on: the last one for the end of the text. Where a
  // line ends, the next begins at the same offset: `preferred`, the line the caret was put on
  // (End, Up, Down, a click), keeps it there when it holds the offset; else it is the next line.
  QTextLine line_of(int offset, int preferred = -1) const {
    if (preferred >= 0 && preferred < lines.lineCount()) {
      const QTextLine line = lines.lineAt(preferred);
      if (offset >= line_start(line) && offset <= line_end(line)) return line;
    }
    const QTextLine line = lines.lineForTextPosition(at[offset]);
    return line.isValid() ? line : lines.lineAt(lines.lineCount() - 1);
  }
  int line_start(const QTextLine& line) const { return offset_of(line.textStart()); }
  int line_end(const QTextLine& line) const {
    return offset_of(line.textStart() + line.textLength());
  }
  // The line under `point`, relative to the box's top left corner.
  int row_at(QPointF point) const {
    if (lines.lineCount() == 0 || pitch <= 0) return 0;
    return int(std::clamp(std::floor(point.y() / pitch), 0.0, qreal(lines.lineCount() - 1)));
  }
  // The place between characters nearest to `point`.
  int offset_at(QPointF point) const {
    if (lines.lineCount() == 0) return 0;
    return offset_of(lines.lineAt(row_at(point)).xToCursor(point.x()));
  }
  // Where the characters from `from` to `to` of one line stand, relative to the box.
  QRectF span(const QTextLine& line, int from, int to) const {
    const qreal left = line.cursorToX(at[from]), right = line.cursorToX(at[to]);
    return {std::min(left, right), line.y(), std::abs(right - left), line.height()};
  }
};

}  // namespace detail

ResultLabel::ResultLabel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
}

ResultLabel::~ResultLabel() = default;

const detail::ResultLayout& ResultLabel::layout() const {
  if (!layout_) layout_ = std::make_unique<detail::ResultLayout>(text_, font(), contentsRect());
  return *layout_;
}

void ResultLabel::forget_layout() {
  layout_.reset();
  update();
}

void ResultLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) forget_layout();
  QWidget::changeEvent(event);
}

void ResultLabel::resizeEvent(QResizeEvent*) { forget_layout(); }

ResultLabel::Lines ResultLabel::lines(const QString& text) const {
  const detail::ResultLayout laid_out(text, font(), contentsRect());
  Lines result{{}, laid_out.pitch};
  for (int i = 0; i < laid_out.lines.lineCount(); ++i) {
    const QTextLine line = laid_out.lines.lineAt(i);
    result.texts
        << laid_out.lines.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
  }
  return result;
}

QRect ResultLabel::painted_character_box(int offset) const {
  const detail::ResultLayout& laid_out = layout();
  if (offset < 0 || offset >= laid_out.size()) return {};
  const QTextLine line = laid_out.lines.lineForTextPosition(laid_out.at[offset]);
  return laid_out.span(line, offset, offset + 1)
      .translated(contentsRect().topLeft())
      .toAlignedRect();
}

std::pair<int, int> ResultLabel::painted_selection() const {
  return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

QString ResultLabel::selectedText() const {
  const auto [from, to] = painted_selection();
  return text_.mid(from, to - from);
}

void ResultLabel::setSelection(int start, int length) { select(start, start + length); }

bool ResultLabel::painted_caret_ends_line() const {
  if (text_.isEmpty()) return false;
  const detail::ResultLayout& laid_out = layout();
  const QTextLine line = laid_out.line_of(caret_, caret_line_);
  return line.lineNumber() + 1 < laid_out.lines.lineCount() && caret_ == laid_out.line_end(line) &&
         caret_ > laid_out.line_start(line);
}

void ResultLabel::select(int anchor, int caret, int line) {
  anchor = std::clamp(anchor, 0, int(text_.size()));
  caret = std::clamp(caret, 0, int(text_.size()));
  const auto selected_before = painted_selection();
  const int caret_before = caret_;
  const bool ended_line_before = painted_caret_ends_line();
  anchor_ = anchor;
  caret_ = caret;
  caret_line_ = line;
  update();
  // Screen readers hear of the caret and of the selection as of a text box's.
  const auto [from, to] = painted_selection();
  const bool was_empty = selected_before.first == selected_before.second;
  if ((from != to || !was_empty) && std::pair(from, to) != selected_before) {
    QAccessibleTextSelectionEvent event(this, from, to);
    event.setCursorPosition(caret_);
    QAccessible::updateAccessibility(&event);
  }
  if (caret_ != caret_before || painted_caret_ends_line() != ended_line_before) {
    QAccessibleTextCursorEvent event(this, caret_);
    QAccessible::updateAccessibility(&event);
  }
  // Where the system has a selection of its own (X11's PRIMARY), it holds what is selected, for
  // the middle button to paste, as in Qt's text controls.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (from != to && std::pair(from, to) != selected_before && clipboard->supportsSelection())
    clipboard->setText(selectedText(), QClipboard::Selection);
}

void ResultLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = contentsRect();
  const detail::ResultLayout& laid_out = layout();
  const auto [selected_from, selected_to] = painted_selection();
  painter.setClipRect(box);
  for (int i = 0; i < laid_out.lines.lineCount(); ++i) {
    const QTextLine line = laid_out.lines.lineAt(i);
    painter.setPen(palette().color(QPalette::WindowText));
    line.draw(&painter, box.topLeft());
    // The selected part of the line again, in the selection's colours.
    const int from = std::max(selected_from, laid_out.offset_of(line.textStart()));
    const int to = std::min(selected_to, laid_out.offset_of(line.textStart() + line.textLength()));
    if (from >= to) continue;
    const QRectF marked = laid_out.span(line, from, to).translated(box.topLeft());
    painter.save();
    painter.setClipRect(marked.intersected(box));
    painter.fillRect(marked, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    line.draw(&painter, box.topLeft());
    painter.restore();
  }
  if (!hasFocus()) return;
  if (!text_.isEmpty()) {  // the caret, as high as a line is drawn
    const QTextLine line = laid_out.line_of(caret_, caret_line_);
    const QPointF top = box.topLeft() + QPointF(line.cursorToX(laid_out.at[caret_]), line.y());
    painter.fillRect(QRectF(top, QSizeF(1, std::min(line.height(), laid_out.pitch))),
                     palette().color(QPalette::WindowText));
  }
  // A dotted frame, as the buttons have.
  painter.setClipping(false);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ResultLabel::show_answer(const QString& answer, const QString& details) {
  const QString before = text_;
  text_ = answer;
  // Each answer is read from its start.
  anchor_ = caret_ = 0;
  caret_line_ = -1;
  forget_layout();
  setToolTip(details);
  setAccessibleDescription(details);
  announce_text_change(this, before, answer);
}

void ResultLabel::clear_answer() { show_answer({}, {}); }

QMenu* ResultLabel::create_context_menu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* copy = menu->addAction(tr("复制"));
  copy->setObjectName(QStringLiteral("copy"));
  copy->setEnabled(!text_.isEmpty());
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(text_to_copy()); });
  if (more_choices_) {
    menu->addSeparator();
    more_choices_(menu);
  }
  return menu;
}

void ResultLabel::set_more_choices(std::function<void(QMenu*)> more_choices) {
  more_choices_ = std::move(more_choices);
}

QString ResultLabel::text_to_copy() const { return hasSelectedText() ? selectedText() : text_; }

std::optional<ResultLabel::CaretPlace> ResultLabel::caret_after(const QKeyEvent* event) const {
  enum class To {
    next_character,
    previous_character,
    next_line,
    previous_line,
    line_start,
    line_end,
    text_start,
    text_end
  };
  struct Move {
    QKeySequence::StandardKey move, extend;
    To to;
  };
  static constexpr Move kMoves[] = {
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, To::next_character},
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, To::previous_character},
      {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, To::next_line},
      {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, To::previous_line},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, To::line_start},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, To::line_end},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, To::text_start},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, To::text_end},
  };
  const auto move = std::find_if(std::begin(kMoves), std::end(kMoves), [&](const Move& m) {
    return event->matches(m.move) || event->matches(m.extend);
  });
  if (move == std::end(kMoves) || text_.isEmpty()) return std::nullopt;
  const bool extends = event->matches(move->extend);

  const detail::ResultLayout& laid_out = layout();
  const QTextLine line = laid_out.line_of(caret_, caret_line_);
  // Up and Down keep to the caret's distance from the left, as far as the other line reaches.
  const auto on_line = [&](int number) -> CaretPlace {
    if (number < 0 || number >= laid_out.lines.lineCount()) return {caret_, line.lineNumber()};
    return {laid_out.offset_of(
                laid_out.lines.lineAt(number).xToCursor(line.cursorToX(laid_out.at[caret_]))),
            number};
  };
  // One character as a reader sees it: a surrogate pair, or a letter with its combining marks.
  const auto character = [&](bool forward) -> CaretPlace {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text_);
    characters.setPosition(caret_);
    const qsizetype next = forward ? characters.toNextBoundary() : characters.toPreviousBoundary();
    return {next < 0 ? caret_ : int(next)};
  };
  // Left and Right end a selection at its start or its end, as in a text box.
  const auto [from, to] = painted_selection();
  switch (move->to) {
    case To::next_character:
      return !extends && from != to ? CaretPlace{to} : character(true);
    case To::previous_character:
      return !extends && from != to ? CaretPlace{from} : character(false);
    case To::next_line:
      return on_line(line.lineNumber() + 1);
    case To::previous_line:
      return on_line(line.lineNumber() - 1);
    case To::line_start:
      return CaretPlace{laid_out.line_start(line), line.lineNumber()};
    case To::line_end:
      return CaretPlace{laid_out.line_end(line), line.lineNumber()};
    case To::text_start:
      return CaretPlace{0};
    case To::text_end:
      return CaretPlace{int(text_.size())};
  }
  return std::nullopt;
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      modifiers == Qt::NoModifier) {
    emit details_requested();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_C && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    emit picture_requested();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy) && !text_.isEmpty()) {
    QGuiApplication::clipboard()->setText(text_to_copy());
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    select(0, int(text_.size()));
    event->accept();
    return;
  }
  if (request_menu_on_shift_f10(this, event, rect().center())) return;
  const std::optional<CaretPlace> place = caret_after(event);
  if (!place) {
    QWidget::keyPressEvent(event);
    return;
  }
  select(event->modifiers() & Qt::ShiftModifier ? anchor_ : place->offset, place->offset,
         place->line);
  event->accept();
}

void ResultLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPointF point = event->position() - contentsRect().topLeft();
  const int caret = layout().offset_at(point);
  select(event->modifiers() & Qt::ShiftModifier ? anchor_ : caret, caret, layout().row_at(point));
}

void ResultLabel::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  const QPointF point = event->position() - contentsRect().topLeft();
  select(anchor_, layout().offset_at(point), layout().row_at(point));
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = create_context_menu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace qingwu::ui
