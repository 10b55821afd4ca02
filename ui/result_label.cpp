// The result label's own wrapping and line spacing.
#include "ui/result_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QStringList>

#include <algorithm>

namespace qingwu::ui {
namespace {

QTextOption centred_wrapping() {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The text as laid out: a grade tag such as 【半吉】 is kept whole on one line by word joiners,
// which take no room and draw nothing.
QString keep_tags_whole(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  bool in_tag = false;
  for (QChar c : text) {
    if (in_tag && c != u'【') out += QChar(0x2060);
    out += c;
    if (c == u'【') in_tag = true;
    if (c == u'】') in_tag = false;
  }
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

qreal ResultLabel::pitch(int line_count) const {
  const qreal natural = QFontMetricsF(font()).lineSpacing();
  // Seven lines of the longest readings would run past the bottom at the natural spacing.
  return line_count > 0 ? std::min(natural, contentsRect().height() / qreal(line_count)) : natural;
}

ResultLabel::Lines ResultLabel::lines(const QString& text) const {
  const QString laid_out = keep_tags_whole(text);
  QTextLayout layout(laid_out, font());
  lay_out(layout, contentsRect().width());
  QStringList texts;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    texts << laid_out.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
  }
  return {texts, pitch(layout.lineCount())};
}

void ResultLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = contentsRect();
  QTextLayout layout(keep_tags_whole(text()), font());
  lay_out(layout, box.width());
  const qreal step = pitch(layout.lineCount());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setClipRect(box);
  for (int i = 0; i < layout.lineCount(); ++i)
    layout.lineAt(i).draw(&painter, QPointF(box.left(), box.top() + i * step));
}

void ResultLabel::show_answer(const QString& answer, const QString& details) {
  const QString before = text();
  setText(answer);
  setToolTip(details);
  setAccessibleDescription(details);
  announce_text_change(this, before, answer);
}

QMenu* ResultLabel::create_context_menu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  QAction* copy = menu->addAction(QStringLiteral("复制"));
  copy->setObjectName(QStringLiteral("copy"));
  copy->setEnabled(!text().isEmpty());
  connect(copy, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(text()); });
  return menu;
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = create_context_menu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace qingwu::ui
