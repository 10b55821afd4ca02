// 青梧卦历: starts with the main window; the program ends when its last window closes.
#include <QApplication>
#include <QStyleFactory>

#include "ui/main_window.h"
#include "ui/pictures.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("青梧卦历"));
  QApplication::setApplicationVersion(QStringLiteral("2009.00.0001"));
  QApplication::setDesktopFileName(QStringLiteral("cn.qingwu.guali"));
  // Fusion paints button faces in the colour the window asks for on every platform.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  qingwu::ui::install_font_substitutes();
  QApplication::setWindowIcon(qingwu::ui::program_icon());

  qingwu::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
