// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The instructions window: the usage notes of one edition, drawn as a page and read out as text.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "engine/engine.h"
#include "ui/accessibility.h"
#include "ui/pictures.h"
#include "ui/solar_time.h"

namespace qingwu::ui {

class InstructionsWindow : public QWidget, public PaintedText {
  Q_OBJECT

 public:
  explicit InstructionsWindow(Edition edition = Edition(), std::optional<SolarPlace> place = {},
                              QWidget* parent = nullptr);

  // Draws the page again for another edition: note 8 gives its span.
  void set_edition(Edition edition);
  // Draws the page again for the clock read at a place's true solar time, or as Beijing time:
  // notes 6 and 7 tell which.
  void set_place(const std::optional<SolarPlace>& place);

  // The title and the ten notes, one a line, as the page shows them.
  QString painted_text() const override;
  QAccessible::Role painted_role() const override { return QAccessible::Window; }
  QRect painted_character_box(int offset) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A new script: the page and the title again, through their translation.
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Lays out the page and sets the title for the edition, the place and the script in use.
  void show_notes();

  Edition edition_;
  std::optional<SolarPlace> place_;
  RatioPixmap page_;
  QList<QRect> boxes_;  // of each character of painted_text(), on the page
};

}  // namespace qingwu::ui
