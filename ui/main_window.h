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
#include "ui/reading_card.h"
#include "ui/solar_time.h"

class QMenu;

namespace qingwu::ui {

class Announcer;
class DetailsWindow;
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
                      StrokeCount strokes = StrokeCount::standard, QWidget* parent = nullptr);

  // The open instructions window, or null.
  InstructionsWindow* instructions() const;
  // The open details window, or null.
  DetailsWindow* details() const;

  // The result's reading as it may be passed on; nothing while the result holds no reading (empty,
  // an entry-check message or the coverage message).
  const std::optional<SharedReading>& shared_reading() const { return shared_; }
  // The result's own choices in its menu: "起卦详情…" and "复制为图片", offered for a reading.
  void add_reading_choices(QMenu* menu);
  // Opens the details window of the reading, or brings it to the front; nothing without one.
  void show_details();
  // Copies the reading as a picture, with its words, and tells screen readers; nothing without one.
  void copy_picture();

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
  // The stroke counts, 笔画：规范 and 笔画：康熙字典, the one in use checked.
  void add_stroke_choices(QMenu* menu);
  // Both menus' choices: the editions, the scripts and the stroke counts, then "真太阳时…".
  void add_menu_choices(QMenu* menu);

  Script script() const { return script_; }
  // Changes the script for as long as the program runs; nothing is saved. Every window shows its
  // words again in that script, the result, written in the other, is emptied, and screen readers
  // hear which script is now in use.
  void set_script(Script script);

  StrokeCount strokes() const { return strokes_; }
  // Changes how names are counted for as long as the program runs; nothing is saved. The result,
  // counted the other way, is emptied, and screen readers hear the choice.
  void set_strokes(StrokeCount strokes);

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
  // Empties the result, and with it what the details window showed.
  void clear_result();

  Clock clock_;
  Edition edition_;
  Script script_;
  StrokeCount strokes_;
  std::optional<SolarPlace> place_;
  RatioPixmap banner_;
  ResultLabel* result_ = nullptr;
  Announcer* announcer_ = nullptr;
  QPointer<InstructionsWindow> instructions_;
  std::optional<SharedReading> shared_;
  QString shared_details_;
  QPointer<DetailsWindow> details_;
};

}  // namespace qingwu::ui
