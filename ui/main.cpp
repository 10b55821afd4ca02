// The program: reads the command line, then starts with the main window of the chosen edition; the
// program ends when its last window closes.
#include <QApplication>
#include <QToolTip>

#include "ui/accessibility.h"
#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/pictures.h"
#include "ui/program_style.h"
#include "ui/version.h"

int main(int argc, char* argv[]) {
  qingwu::ui::CommandLine command_line;
  {
    // A core application reads the arguments without a display, so --version works anywhere.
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
  // The cast details in the result's tooltip read best in the window's own Song face.
  QToolTip::setFont(qingwu::ui::layout_font(qingwu::ui::Face::song, 10.5, QApplication::font()));
  qingwu::ui::install_accessibility();
  QApplication::setWindowIcon(qingwu::ui::program_icon());

  qingwu::ui::MainWindow window(&QDateTime::currentDateTime, command_line.edition,
                                command_line.place);
  window.show();
  return QApplication::exec();
}
