// The accessible interface of painted text.
#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace qingwu::ui {
namespace {

// Read-only text: the whole painted text, no caret, no selection.
class PaintedTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  PaintedTextAccessible(QWidget* widget, const PaintedText* text)
      : QAccessibleWidget(widget, text->painted_role()), text_(text) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString all = text_->painted_text();
    start = qBound(0, start, all.size());
    end = end < 0 ? all.size() : qBound(start, end, all.size());
    return all.mid(start, end - start);
  }
  using QAccessibleWidget::text;
  int characterCount() const override { return text_->painted_text().size(); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  const PaintedText* text_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (const auto* text = dynamic_cast<const PaintedText*>(widget))
    return new PaintedTextAccessible(widget, text);
  return nullptr;
}

}  // namespace

void install_accessibility() { QAccessible::installFactory(&factory); }

void announce_text_change(QWidget* widget, const QString& before, const QString& after) {
  QAccessibleTextUpdateEvent event(widget, 0, before, after);
  QAccessible::updateAccessibility(&event);
}

}  // namespace qingwu::ui
