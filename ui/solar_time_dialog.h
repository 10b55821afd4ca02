// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The small window that chooses where 本时运势 follows the sun: a place of the list, found by
// typing any of its names, or a longitude; or the clock as Beijing time.
#pragma once

#include <QDialog>
#include <optional>

#include "ui/solar_time.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qingwu::ui {

class SolarTimeDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts at the choice in use.
  explicit SolarTimeDialog(const std::optional<SolarPlace>& in_use, QWidget* parent = nullptr);

  // The choice made: a place or a longitude, or nothing for the clock as Beijing time.
  std::optional<SolarPlace> place() const;

 protected:
  // A new script: every word of the dialog again, the places' names too.
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void show_matching(const QString& typed);
  void take_selected_place();
  void check();

  QRadioButton* beijing_ = nullptr;
  QRadioButton* solar_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QListWidget* places_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QPushButton* ok_ = nullptr;
  const Place* chosen_ = nullptr;  // the place selected, until the longitude box is edited
};

}  // namespace qingwu::ui
