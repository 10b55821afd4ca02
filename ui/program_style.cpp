// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fusion marks a focused button only by a thin tinted border; a dotted frame inside the face,
// in the text colour, shows a keyboard user clearly where Return or Space will act. The round
// indicator of an option button is kept within the button's height.
#include "ui/program_style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace qingwu::ui {
namespace {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool keyboard_focus =
        (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
    if (element != CE_PushButton || !keyboard_focus) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(3, 3, -4, -4));
    painter->restore();
  }

  // The gender buttons are 12 pixels tall, Fusion's circle 14: centred, it lost a pixel at the top
  // and at the bottom, flattened plainly on a scaled screen.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    const bool indicator =
        metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
    if (indicator && widget && widget->height() > 0) return std::min(size, widget->height());
    return size;
  }
};

}  // namespace

QStyle* create_program_style() { return new ProgramStyle; }

}  // namespace qingwu::ui
