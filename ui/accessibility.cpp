// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interfaces of painted text, of the announcer and of the decorations; the
// keyboard's menu request.
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>
#include <tuple>

#include "ui/uia_notification.h"

namespace qingwu::ui {
namespace {

// Read-only text: the whole painted text and, where the user can select, the caret and the
// selection.
class PaintedTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  PaintedTextAccessible(QWidget* widget, PaintedText* text)
      : QAccessibleWidget(widget, text->painted_role()), text_(text) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = text_->painted_selectable();
    return s;
  }

  // Text in a window is named by itself unless it has a name of its own, as Qt names its labels:
  // a screen reader speaks the name of such text, not the text.
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty() && role() != QAccessible::Window)
      return text_->painted_text();
    return own;
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || selectionCount() == 0) return;
    std::tie(*start, *end) = selected();
  }
  int selectionCount() const override { return selected().first != selected().second ? 1 : 0; }
  void addSelection(int start, int end) override { text_->select_painted(start, end); }
  void removeSelection(int index) override {
    if (index == 0) text_->select_painted(cursorPosition(), cursorPosition());
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) text_->select_painted(start, end);
  }
  int cursorPosition() const override { return text_->painted_caret(); }
  void setCursorPosition(int position) override { text_->select_painted(position, position); }
  QString text(int start, int end) const override {
    const QString all = text_->painted_text();
    start = qBound(0, start, all.size());
    end = end < 0 ? all.size() : qBound(start, end, all.size());
    return all.mid(start, end - start);
  }
  int characterCount() const override { return text_->painted_text().size(); }

  // In screen coordinates, as assistive technology asks; none past the text (Qt's AT-SPI bridge
  // adds the box of the offset after a range to the range's).
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    const QRect box = text_->painted_character_box(offset);
    if (box.isNull()) return rect();
    return QRect(widget()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int i = 0; i < characterCount(); ++i)
      if (characterRect(i).contains(point)) return i;
    return -1;
  }

  // Lines as drawn: the characters that share a line's top. Other boundaries as Qt finds them.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (type != QAccessible::LineBoundary || !knows_lines())
      return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    return line(line_holding(offset), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    if (type != QAccessible::LineBoundary || !knows_lines())
      return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    int line_start = 0, line_end = 0;
    line(line_holding(offset), &line_start, &line_end);
    if (line_start == 0) {
      *start = *end = -1;
      return {};
    }
    return line(line_start - 1, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    if (type != QAccessible::LineBoundary || !knows_lines())
      return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    int line_start = 0, line_end = 0;
    line(line_holding(offset), &line_start, &line_end);
    if (line_end >= characterCount()) {
      *start = *end = -1;
      return {};
    }
    return line(line_end, start, end);
  }

  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  std::pair<int, int> selected() const { return text_->painted_selection(); }

  bool knows_lines() const {
    return characterCount() > 0 && !text_->painted_character_box(0).isNull();
  }

  // A character of the line that holds the place `offset`: the caret at the end of a line
  // belongs to that line, though the next line's first character has its offset.
  int line_holding(int offset) const {
    if (offset == cursorPosition() && offset > 0 && text_->painted_caret_ends_line()) --offset;
    return qBound(0, offset, characterCount() - 1);
  }

  // The drawn line that holds `offset`, with the line break that ends it.
  QString line(int offset, int* start, int* end) const {
    const int top = text_->painted_character_box(offset).top();
    const auto same_line = [&](int i) { return text_->painted_character_box(i).top() == top; };
    int s = offset;
    while (s > 0 && same_line(s - 1)) --s;
    int e = offset + 1;
    while (e < characterCount() && same_line(e)) ++e;
    *start = s;
    *end = e;
    return text(s, e);
  }

  PaintedText* text_;
};

// Nothing for assistive technology: no name, and not showing.
class DecorationAccessible : public QAccessibleWidget {
 public:
  explicit DecorationAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Graphic) {}
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
  }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (auto* text = dynamic_cast<PaintedText*>(widget))
    return new PaintedTextAccessible(widget, text);
  if (dynamic_cast<const Decoration*>(widget)) return new DecorationAccessible(widget);
  if (qobject_cast<Announcer*>(widget))
    return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void install_accessibility() { QAccessible::installFactory(&factory); }

bool request_menu_on_shift_f10(QWidget* widget, const QKeyEvent* key, QPoint at) {
  if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &request);
  return true;
}

void announce_text_change(QWidget* widget, const QString& before, const QString& after) {
  QAccessibleTextUpdateEvent event(widget, 0, before, after);
  QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  // Of no size, it takes no place in review either, where it would repeat the answer last.
  resize(0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void Announcer::announce(const QString& text) {
  setAccessibleName(text);
  QAccessibleAnnouncementEvent event(this, text);
  QAccessible::updateAccessibility(&event);
}

QAccessible::Event Announcer::announcing_event() { return QAccessible::Announcement; }
#else
void Announcer::announce(const QString& text) {
  setAccessibleName(text);
  // Orca speaks a notification when it appears, and only then: hiding it first makes even the
  // same answer a new appearance. Windows screen readers hear of none of that, but of a UI
  // Automation notification.
  hide();
  show();
  raise_uia_notification(this, text);
}

QAccessible::Event Announcer::announcing_event() { return QAccessible::ObjectShow; }
#endif

}  // namespace qingwu::ui
