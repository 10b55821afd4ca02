// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: which edition to run, or help and version.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QProcessEnvironment>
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
  QString caption = kProgramName;  // the program's name in the script, for a message box's title
};

namespace detail {
// The value of the last --script among the arguments, or nothing without one.
std::optional<QString> script_value(const QStringList& arguments);

// The platform plugins Qt will try, as QGuiApplication names them before it reads the command
// line, separated by ';' and each perhaps with its own arguments after ':': QT_QPA_PLATFORM, else
// as the session offers (on Linux "wayland;xcb" in a Wayland session, else "xcb"), else the
// build's own ("windows" on Windows).
QString qt_platform(const QProcessEnvironment& environment);

// The arguments without the options Qt takes itself and their values, as QCoreApplication,
// QGuiApplication, the platform plugin in use (the first of `platform`, as qt_platform gives it, or
// as a -platform among the arguments changes it) and QApplication take them in turn: X11's -title,
// -display, -nograb and the like only for xcb, the first of them only while xcb is the platform
// named. An option that takes a value is left for the parser to refuse when none follows.
QStringList without_qt_options(const QStringList& arguments, const QString& platform);
}  // namespace detail

// Reads the arguments (the program's name first). `now` stands for the clock at start, whose
// year `--edition current` takes: at the place's true solar time where one is given. The options
// Qt takes itself (-platform NAME, -style NAME, -session ID, -reverse, and those of the platform
// plugin in use, X11's -display NAME) are let through for QApplication, which reads them itself;
// any other is refused, as an unknown option. The script is read first and put in use (see
// use_script), so that the help and the messages come in it; without --script, or with a bad
// value, it follows the user-interface languages (see default_script).
CommandLine read_command_line(
    const QStringList& arguments, const QDateTime& now,
    const QStringList& ui_languages = QLocale::system().uiLanguages(),
    const QString& platform = detail::qt_platform(QProcessEnvironment::systemEnvironment()));

// Shows the help, the version or the error: on the standard output, the error on the standard
// error after the program's name. A Windows program started from the desktop has no console, so
// there the text appears in a message box, as QCommandLineParser shows its own.
void show_command_line_output(const CommandLine& command_line);

// What --version prints.
inline const QString kVersionLine = kProgramName + u' ' + kProgramVersion;

}  // namespace qingwu::ui
