// The program's command line: which edition to run, or help and version.
#pragma once

#include <QDateTime>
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
  Edition edition;                  // for run: 2009 unless --edition says otherwise
  std::optional<SolarPlace> place;  // for run: where the double-hour follows the sun, if anywhere
  QString output;  // for help and version, the text for stdout; for error, the message for stderr
};

// Reads the arguments (the program's name first). `now` stands for the clock at start, whose
// year `--edition current` takes: at the place's true solar time where one is given. The options
// every Qt program takes (-platform NAME, -style NAME, -session ID, -reverse, …) are let through
// for QApplication, which reads them itself.
CommandLine read_command_line(const QStringList& arguments, const QDateTime& now);

namespace detail {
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
