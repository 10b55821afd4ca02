// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the entry boxes, the gender buttons, the five buttons and the result label.
#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "ui/pictures.h"
#include "ui/solar_time.h"

class QMenu;

namespace qingwu::ui {

class Announcer;
class InstructionsWindow;
class ResultLabel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::function<QDateTime()>;

  // The clock is read once at every forecast click; tests pass their own. The edition decides
  // which dates the calendar covers. The window puts the script's translators in place (see
  // use_script): the program's one main window decides what every window speaks.
  explicit MainWindow(Clock clock = &QDateTime::currentDateTime, Edition edition = Edition(),
                      std::optional<SolarPlace> place = {}, Script script = Script::simplified,
                      QWidget* parent = nullptr);

  // The open instructions window, or null.
  InstructionsWindow* instructions() const;

  Edition edition() const { return edition_; }
  // Changes the edition for as long as the program runs; nothing is saved. The banner, the
  // window's description and note 8 of the instructions follow it, the result, which spoke of the
  // other edition, is emptied, and screen readers hear which edition is now in use.
  void set_edition(Edition edition);

  // The edition choices, as the banner's and the result's context menus list them: this year's
  // edition (by the clock), the 2009 edition, the one in use if neither, and another year.
  void add_edition_choices(QMenu* menu);
  // The script choices, 简体 and 繁體, the one in use checked.
  void add_script_choices(QMenu* menu);
  // Both menus' choices: the editions, the scripts, then "真太阳时…".
  void add_menu_choices(QMenu* menu);

  Script script() const { return script_; }
  // Changes the script for as long as the program runs; nothing is saved. Every window shows its
  // words again in that script, the result, written in the other, is emptied, and screen readers
  // hear which script is now in use.
  void set_script(Script script);

  const std::optional<SolarPlace>& place() const { return place_; }
  // Where 本时运势 follows the sun, or nothing for the clock as Beijing time, for as long as the
  // program runs; nothing is saved. The result is emptied, notes 6 and 7 of the instructions
  // follow, and screen readers hear the choice.
  void set_place(const std::optional<SolarPlace>& place);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A new script: every word of the window again, through its translation.
  void changeEvent(QEvent* event) override;
  // The banner's context menu holds the edition choices.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Return and keypad Enter press the focused button, as Space does; Shift+F10 opens a box's
  // menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_controls();
  // Sets every text of the window, and the faces that show it, in the script in use.
  void retranslate();
  EntryFields entries() const;
  void show_forecast(Horizon horizon);
  void show_instructions();
  void show_edition();
  void choose_other_edition();
  void choose_place();

  Clock clock_;
  Edition edition_;
  Script script_;
  std::optional<SolarPlace> place_;
  RatioPixmap banner_;
  ResultLabel* result_ = nullptr;
  Announcer* announcer_ = nullptr;
  QPointer<InstructionsWindow> instructions_;
};

}  // namespace qingwu::ui
