// What assistive technology reads of the widgets that paint their own text.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace qingwu::ui {

// A widget whose text is painted by itself rather than held by a Qt text control; screen readers
// read it through the text interface.
class PaintedText {
 public:
  virtual ~PaintedText() = default;
  virtual QString painted_text() const = 0;
  virtual QAccessible::Role painted_role() const { return QAccessible::StaticText; }
};

// Installs the factory that gives every PaintedText widget its readable text; once per program.
void install_accessibility();

// Tells assistive technology that a widget's painted text has changed from `before`.
void announce_text_change(QWidget* widget, const QString& before, const QString& after);

}  // namespace qingwu::ui
