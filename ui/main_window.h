// The main window: the entry boxes, the gender buttons, the five buttons and the result label.
#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "engine/engine.h"

class QPushButton;

namespace qingwu::ui {

class Announcer;
class InstructionsWindow;
class ResultLabel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::function<QDateTime()>;

  // The clock is read once at every forecast click; tests pass their own. The edition decides
  // which dates the calendar covers.
  explicit MainWindow(Clock clock = &QDateTime::currentDateTime, Edition edition = Edition(),
                      QWidget* parent = nullptr);

  // The open instructions window, or null.
  InstructionsWindow* instructions() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Return and keypad Enter press the focused button, as Space does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_controls();
  EntryFields entries() const;
  void show_forecast(Horizon horizon);
  void show_instructions();

  Clock clock_;
  Edition edition_;
  QPixmap banner_;
  ResultLabel* result_ = nullptr;
  Announcer* announcer_ = nullptr;
  QPointer<InstructionsWindow> instructions_;
};

}  // namespace qingwu::ui
