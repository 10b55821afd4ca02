// The instructions window draws its picture at the corner at its own size; enlarging the window
// shows the button-face colour around it, shrinking it crops the picture.
#include "ui/instructions_window.h"

#include <QPainter>

#include "ui/pictures.h"

namespace qingwu::ui {

InstructionsWindow::InstructionsWindow(Edition edition, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      edition_(edition) {
  setObjectName(QStringLiteral("form1"));
  setWindowTitle(QStringLiteral("《青梧卦历》使用说明"));
  setWindowIcon(program_icon());
  picture_ = picture(QStringLiteral("instructions"), devicePixelRatioF());
  setAttribute(Qt::WA_DeleteOnClose);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  resize(pixels(kInstructionsWidth), pixels(kInstructionsHeight));
}

void InstructionsWindow::paintEvent(QPaintEvent*) {
  QPainter(this).drawPixmap(0, 0, picture_);
}

}  // namespace qingwu::ui
