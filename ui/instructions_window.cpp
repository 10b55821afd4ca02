// The instructions window draws its picture at the corner at its own size; enlarging the window
// shows the button-face colour around it, shrinking it crops the picture.
#include "ui/instructions_window.h"

#include <QPainter>

#include "ui/pictures.h"

namespace qingwu::ui {

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("form1"));
  setWindowTitle(QStringLiteral("《青梧卦历》使用说明"));
  setWindowIcon(picture(QStringLiteral("icon"), 1.0));
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  resize(8865 / 15, 5895 / 15);
}

void InstructionsWindow::paintEvent(QPaintEvent*) {
  QPainter(this).drawPixmap(0, 0, picture(QStringLiteral("instructions"), devicePixelRatioF()));
}

}  // namespace qingwu::ui
