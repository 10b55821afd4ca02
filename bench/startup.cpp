// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts, shows one window and exits as soon as it is on screen. Built three ways: the program's
// main window; (QINGWU_BARE_WIDGET) a bare widget of the same size, Qt's own cost; and
// (QINGWU_STARTUP_BASELINE) a plain window of that size that opens the same two faces and shows
// the same pictures, so that the main window's excess over it is the program's own cost.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#if defined(QINGWU_STARTUP_BASELINE)
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/version.h"
#elif !defined(QINGWU_BARE_WIDGET)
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

#if defined(QINGWU_STARTUP_BASELINE)
namespace ui = qingwu::ui;

// A picture straight from the compiled-in resources with plain Qt, the 2× one on dense screens.
QPixmap plain_picture(const QString& name, qreal ratio) {
  QPixmap pixmap(QStringLiteral(":/assets/") + name + (ratio > 1.0 ? "@2x.jpg" : ".jpg"));
  pixmap.setDevicePixelRatio(ratio > 1.0 ? 2.0 : 1.0);
  return pixmap;
}

// The window's pictures where the window has them, and a line in each of its two faces: the
// captions it shows in 宋体, and a line in 隶书, the face of its entry boxes and result.
std::unique_ptr<QWidget> make_window() {
  ui::install_font_substitutes();
  auto window = std::make_unique<QWidget>();
  window->resize(ui::pixels(ui::kClientWidth), ui::pixels(ui::kClientHeight));
  window->setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
  const qreal ratio = window->devicePixelRatioF();
  const QFont fallback = window->font();

  auto* banner = new QLabel(window.get());
  banner->setPixmap(plain_picture(QStringLiteral("banner"), ratio));
  banner->move(0, 0);
  for (const ui::ControlRow& row : ui::kMainWindowLayout) {
    if (row.kind != ui::Kind::picture) continue;
    auto* image = new QLabel(window.get());
    const QString name = QString::fromUtf8(row.caption);
    image->setPixmap(plain_picture(name, ratio));
    image->setGeometry(ui::pixels(row.left), ui::pixels(row.top), ui::pixels(row.width),
                       ui::pixels(row.height));
  }

  auto* song = new QLabel(
      QStringLiteral("姓名：性别：出生：年月日时本年运势本月运势本日运势本时运势使用说明"),
      window.get());
  song->setFont(ui::layout_font(ui::Face::song, 10.5, fallback));
  song->setWordWrap(true);
  song->setGeometry(16, 70, 180, 60);
  auto* li = new QLabel(ui::kProgramName, window.get());
  li->setFont(ui::layout_font(ui::Face::li, 12, fallback));
  li->setGeometry(16, 140, 180, 30);
  return window;
}
#elif defined(QINGWU_BARE_WIDGET)
std::unique_ptr<QWidget> make_window() {
  auto window = std::make_unique<QWidget>();
  window->resize(211, 514);
  return window;
}
#else
std::unique_ptr<QWidget> make_window() {
  qingwu::ui::install_font_substitutes();
  return std::make_unique<qingwu::ui::MainWindow>();
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::unique_ptr<QWidget> window = make_window();
  window->show();
  QuitWhenExposed filter;
  window->windowHandle()->installEventFilter(&filter);
  return QApplication::exec();
}
