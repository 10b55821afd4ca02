// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The details window: the cast drawn, how it was cast as selectable text below the drawing, and a
// button that copies the reading as a picture. Like the instructions window it is single,
// modeless and closed by Escape; it follows the result it was opened from.
#pragma once

#include <QWidget>

#include "ui/reading_card.h"

class QLabel;
class QPushButton;

namespace qingwu::ui {

class Announcer;
class HexagramDrawing;

class DetailsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DetailsWindow(QWidget* parent = nullptr);

  // Shows a reading and its details, the lines of the result's tooltip.
  void show_reading(const SharedReading& reading, const QString& details);
  const SharedReading& reading() const { return reading_; }

 signals:
  // The reading was copied as a picture.
  void copied();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A new script: the title and the button again, through their translation.
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void copy_picture();

  SharedReading reading_;
  HexagramDrawing* drawing_ = nullptr;
  QLabel* details_ = nullptr;
  QPushButton* copy_ = nullptr;
  QLabel* note_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace qingwu::ui
