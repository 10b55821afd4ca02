// The instructions window: one fixed picture of usage notes.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace qingwu::ui {

class InstructionsWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InstructionsWindow(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace qingwu::ui
