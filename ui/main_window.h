// The main window: the entry boxes, the gender buttons, the five buttons and the result label.
#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "engine/engine.h"

class QLabel;

namespace qingwu::ui {

class InstructionsWindow;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::function<QDateTime()>;

  // The clock is read once at every forecast click; tests pass their own.
  explicit MainWindow(Clock clock = &QDateTime::currentDateTime, QWidget* parent = nullptr);

  // The open instructions window, or null.
  InstructionsWindow* instructions() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build_controls();
  EntryFields entries() const;
  void show_forecast(Horizon horizon);
  void show_instructions();

  Clock clock_;
  QPixmap banner_;
  QLabel* result_ = nullptr;
  QPointer<InstructionsWindow> instructions_;
};

}  // namespace qingwu::ui
