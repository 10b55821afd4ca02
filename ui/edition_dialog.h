// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The small window that asks for the year of another edition: a spin box that holds only the
// years the calendar has, so that no other year can be entered.
#pragma once

#include <QDialog>

#include "engine/engine.h"

class QLabel;
class QSpinBox;

namespace qingwu::ui {

class EditionDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts at the edition in use.
  explicit EditionDialog(Edition in_use, QWidget* parent = nullptr);

  // The edition of the year in the box.
  Edition edition() const;

 protected:
  // A new script: the title and the caption again.
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QSpinBox* year_ = nullptr;
  QLabel* caption_ = nullptr;
};

}  // namespace qingwu::ui
