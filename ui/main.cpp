// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: reads the command line, then starts with the main window of the chosen edition and
// script; the program ends when its last window closes.
#include <QApplication>

#include "ui/accessibility.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_style.h"
#include "ui/version.h"

int main(int argc, char* argv[]) {
  qingwu::ui::CommandLine command_line;
  {
    // A core application reads the arguments without a display, so --version works anywhere; the
    // script's translators are in place in it, for the help and the messages.
    QCoreApplication arguments(argc, argv);
    command_line =
        qingwu::ui::read_command_line(QCoreApplication::arguments(), QDateTime::currentDateTime());
  }
  switch (command_line.action) {
    case qingwu::ui::CommandLine::Action::run:
      break;
    case qingwu::ui::CommandLine::Action::help:
    case qingwu::ui::CommandLine::Action::version:
      qingwu::ui::show_command_line_output(command_line);
      return 0;
    case qingwu::ui::CommandLine::Action::error:
      qingwu::ui::show_command_line_output(command_line);
      return 2;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(qingwu::ui::kProgramName);
  QApplication::setApplicationVersion(qingwu::ui::kProgramVersion);
  QApplication::setDesktopFileName(QStringLiteral("cn.qingwu.guali"));
  QApplication::setStyle(qingwu::ui::create_program_style());
  qingwu::ui::install_font_substitutes();
  qingwu::ui::install_accessibility();
  QApplication::setWindowIcon(qingwu::ui::program_icon());

  // The window puts the script's translators in place again, in this application.
  qingwu::ui::MainWindow window(&QDateTime::currentDateTime, command_line.edition,
                                command_line.place, command_line.script);
  window.show();
  return QApplication::exec();
}
