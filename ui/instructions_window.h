// The instructions window: the usage notes of one edition, drawn as a page and read out as text.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "engine/engine.h"
#include "ui/accessibility.h"
#include "ui/pictures.h"

namespace qingwu::ui {

class InstructionsWindow : public QWidget, public PaintedText {
  Q_OBJECT

 public:
  explicit InstructionsWindow(Edition edition = Edition(), QWidget* parent = nullptr);

  // Draws the page again for another edition: note 8 gives its span.
  void set_edition(Edition edition);

  // The title and the ten notes, one a line, as the page shows them.
  QString painted_text() const override;
  QAccessible::Role painted_role() const override { return QAccessible::Window; }
  QRect painted_character_box(int offset) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Edition edition_;
  RatioPixmap page_;
  QList<QRect> boxes_;  // of each character of painted_text(), on the page
};

}  // namespace qingwu::ui
