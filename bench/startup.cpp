// Starts, shows one window and exits as soon as it is on screen: the main window of the program,
// or (built with QINGWU_BARE_WIDGET) a bare widget of the same size, to compare with Qt's own cost.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifndef QINGWU_BARE_WIDGET
#include "ui/main_window.h"
#include "ui/pictures.h"
#endif

namespace {

class QuitWhenExposed : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);  // after this frame is painted
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
#ifdef QINGWU_BARE_WIDGET
  QWidget window;
  window.resize(211, 514);
#else
  qingwu::ui::install_font_substitutes();
  qingwu::ui::MainWindow window;
#endif
  window.show();
  QuitWhenExposed filter;
  window.windowHandle()->installEventFilter(&filter);
  return QApplication::exec();
}
