// The instructions window: one fixed picture of usage notes.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "engine/engine.h"

namespace qingwu::ui {

class InstructionsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InstructionsWindow(Edition edition = Edition(), QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Edition edition_;
  QPixmap picture_;
};

}  // namespace qingwu::ui
