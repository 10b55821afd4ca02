// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: which edition to run, or help and version.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "engine/engine.h"
#include "ui/solar_time.h"
#include "ui/version.h"

namespace qingwu::ui {

struct CommandLine {
  enum class Action { run, help, version, error };
  Action action = Action::run;
  Edition edition;                     // for run: 2009 unless --edition says otherwise
  Script script = Script::simplified;  // --script, else as the system's language is written
  StrokeCount strokes = StrokeCount::standard;  // --strokes; never saved
  std::optional<SolarPlace> place;  // for run: where the double-hour follows the sun, if anywhere
  QString output;  // for help and version, the text for stdout; for error, the message for stderr
};

// Reads the arguments (the program's name first). `now` stands for the clock at start, whose
// year `--edition current` takes: at the place's true solar time where one is given. The options
// every Qt program takes (-platform NAME, -style NAME, -session ID, -reverse, …) are let through
// for QApplication, which reads them itself. The script is read first and put in use (see
// use_script), so that the help and the messages come in it; without --script, or with a bad
// value, it follows the user-interface languages (see default_script).
CommandLine read_command_line(const QStringList& arguments, const QDateTime& now,
                              const QStringList& ui_languages = QLocale::system().uiLanguages());

namespace detail {
// The value of the last --script among the arguments, or nothing without one.
std::optional<QString> script_value(const QStringList& arguments);

// The arguments without Qt's own options and their values.
QStringList without_qt_options(const QStringList& arguments);
}  // namespace detail

// Shows the help, the version or the error: on the standard output, the error on the standard
// error after the program's name. A Windows program started from the desktop has no console, so
// there the text appears in a message box, as QCommandLineParser shows its own.
void show_command_line_output(const CommandLine& command_line);

// What --version prints.
inline const QString kVersionLine = kProgramName + u' ' + kProgramVersion;

}  // namespace qingwu::ui
