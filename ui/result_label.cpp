// The result label's own wrapping and line spacing, its selection and its focus mark.
#include "ui/result_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace qingwu::ui {
namespace {

QTextOption centred_wrapping() {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The text as laid out: a grade tag such as 【半吉】 is kept whole on one line by word joiners,
// which take no room and draw nothing; `at` gives where each character of the text and its end
// stand in it.
struct LaidOutText {
  QString text;
  QList<int> at;
};

LaidOutText keep_tags_whole(const QString& text) {
  LaidOutText out;
  out.text.reserve(text.size() + 8);
  bool in_tag = false;
  for (QChar c : text) {
    if (in_tag && c != u'【') out.text += QChar(0x2060);
    out.at << int(out.text.size());
    out.text += c;
    if (c == u'【') in_tag = true;
    if (c == u'】') in_tag = false;
  }
  out.at << int(out.text.size());
  return out;
}

// Lays the text out line by line within `width`; each line is placed at y = 0 and moved on paint.
void lay_out(QTextLayout& layout, qreal width) {
  layout.setTextOption(centred_wrapping());
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    line.setLineWidth(width);
  layout.endLayout();
}

}  // namespace

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
  setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  setFocusPolicy(Qt::StrongFocus);
}

qreal ResultLabel::pitch(int line_count) const {
  const qreal natural = QFontMetricsF(font()).lineSpacing();
  // Seven lines of the longest readings would run past the bottom at the natural spacing.
  return line_count > 0 ? std::min(natural, contentsRect().height() / qreal(line_count)) : natural;
}

ResultLabel::Lines ResultLabel::lines(const QString& text) const {
  const QString laid_out = keep_tags_whole(text).text;
  QTextLayout layout(laid_out, font());
  lay_out(layout, contentsRect().width());
  QStringList texts;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    texts << laid_out.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
  }
  return {texts, pitch(layout.lineCount())};
}

QRect ResultLabel::painted_character_box(int offset) const {
  const LaidOutText laid_out = keep_tags_whole(text());
  if (offset < 0 || offset >= laid_out.at.size() - 1) return {};
  const QRect box = contentsRect();
  QTextLayout layout(laid_out.text, font());
  lay_out(layout, box.width());
  const qreal step = pitch(layout.lineCount());
  const int from = laid_out.at[offset], to = laid_out.at[offset + 1];
  const QTextLine line = layout.lineForTextPosition(from);
  const qreal left = line.cursorToX(from), right = line.cursorToX(to);
  return QRectF(box.left() + left, box.top() + line.lineNumber() * step, right - left,
                line.height())
      .toAlignedRect();
}

void ResultLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = contentsRect();
  const LaidOutText laid_out = keep_tags_whole(text());
  QTextLayout layout(laid_out.text, font());
  lay_out(layout, box.width());
  const qreal step = pitch(layout.lineCount());
  const int selected_from = hasSelectedText() ? laid_out.at[selectionStart()] : 0;
  const int selected_to =
      hasSelectedText() ? laid_out.at[selectionStart() + selectedText().size()] : 0;
  painter.setClipRect(box);
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const QPointF place(box.left(), box.top() + i * step);
    painter.setPen(palette().color(QPalette::WindowText));
    line.draw(&painter, place);
    // The selected part of the line again, in the selection's colours.
    const int from = std::max(selected_from, line.textStart());
    const int to = std::min(selected_to, line.textStart() + line.textLength());
    if (from >= to) continue;
    const qreal left = line.cursorToX(from), right = line.cursorToX(to);
    const QRectF marked(place.x() + std::min(left, right), place.y(), std::abs(right - left),
                        line.height());
    painter.save();
    painter.setClipRect(marked.intersected(box));
    painter.fillRect(marked, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    line.draw(&painter, place);
    painter.restore();
  }
  if (hasFocus()) {  // a dotted frame, as the buttons have
    painter.setClipping(false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void ResultLabel::show_answer(const QString& answer, const QString& details) {
  const QString before = text();
  setText(answer);
  // The keyboard selects from the start of each new answer (Qt's label places no caret of its
  // own until it is first clicked).
  setSelection(0, 0);
  setToolTip(details);
  setAccessibleDescription(details);
  announce_text_change(this, before, answer);
}

void ResultLabel::clear_answer() {
  const QString before = text();
  clear();
  setToolTip({});
  setAccessibleDescription({});
  announce_text_change(this, before, {});
}

QMenu* ResultLabel::create_context_menu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* copy = menu->addAction(QStringLiteral("复制"));
  copy->setObjectName(QStringLiteral("copy"));
  copy->setEnabled(!text().isEmpty());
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

QString ResultLabel::text_to_copy() const { return hasSelectedText() ? selectedText() : text(); }

void ResultLabel::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && !text().isEmpty()) {
    QGuiApplication::clipboard()->setText(text_to_copy());
    event->accept();
    return;
  }
  // Shift+F10 opens the menu as the menu key does; Qt passes only the latter on as a menu request.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    const QPoint middle = rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, middle, mapToGlobal(middle));
    contextMenuEvent(&request);
    return;
  }
  QLabel::keyPressEvent(event);
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = create_context_menu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace qingwu::ui
