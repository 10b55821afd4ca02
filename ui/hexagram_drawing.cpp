// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The figures are laid out on a grid of whole logical pixels at scale 1, so that at 1× and 2× every
// line's edges fall on device pixels.
#include "ui/hexagram_drawing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "ui/pictures.h"
#include "ui/text.h"

namespace qingwu::ui {
namespace {

// The names under the figures, in the script in use.
class Words {
  Q_DECLARE_TR_FUNCTIONS(HexagramDrawing)
};

// At scale 1, in logical pixels.
constexpr qreal kPadding = 8;
constexpr qreal kMarkColumn = 24;  // left of a figure for 体 and 用, right of it for ○ and ×
constexpr qreal kLineWidth = 64;
constexpr qreal kLineHeight = 8;
constexpr qreal kLinePitch = 16;  // from one line to the next: 8 of line, 8 of gap
constexpr qreal kYinGap = 14;     // in the middle of a yin line
constexpr qreal kFigureGap = 14;  // between one figure's columns and the next
constexpr qreal kNameGap = 10;    // from the lowest line to the names
constexpr qreal kNamePixels = 15;
constexpr qreal kMarkPixels = 14;  // 体 and 用
constexpr qreal kCircle = 9;       // the diameter of ○, the width of ×
constexpr qreal kFigureWidth = kMarkColumn + kLineWidth + kMarkColumn;
constexpr qreal kLinesHeight = 5 * kLinePitch + kLineHeight;
constexpr qreal kNameHeight = kNamePixels + 6;

qreal figure_left(int figure) { return kPadding + figure * (kFigureWidth + kFigureGap); }

}  // namespace

QSizeF figures_size(qreal scale) {
  return QSizeF(2 * kPadding + 3 * kFigureWidth + 2 * kFigureGap,
                2 * kPadding + kLinesHeight + kNameGap + kNameHeight) *
         scale;
}

QRectF figure_line_box(int figure, int line, qreal scale) {
  const qreal top = kPadding + (6 - line) * kLinePitch;
  return QRectF((figure_left(figure) + kMarkColumn) * scale, top * scale, kLineWidth * scale,
                kLineHeight * scale);
}

void paint_figures(QPainter& painter, GuaCode code, Script script, qreal scale, const QColor& ink,
                   QFont face) {
  const Figures figures = guaxiang(code);
  const std::array<const DrawnHexagram*, 3> drawn = {&figures.cast, &figures.nuclear,
                                                     &figures.changed};
  const std::array<QString, 3> roles = {Words::tr("本卦"), Words::tr("互卦"), Words::tr("变卦")};
  painter.save();
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (int f = 0; f < 3; ++f) {
    for (int line = 1; line <= 6; ++line) {
      const QRectF box = figure_line_box(f, line, 1);
      if (drawn[f]->yang[line - 1]) {
        painter.fillRect(box, ink);
      } else {
        const qreal half = (kLineWidth - kYinGap) / 2;
        painter.fillRect(QRectF(box.left(), box.top(), half, kLineHeight), ink);
        painter.fillRect(QRectF(box.right() - half, box.top(), half, kLineHeight), ink);
      }
    }
    // The name under the lines: "本卦 比".
    face.setPixelSize(qRound(kNamePixels * scale));
    painter.save();
    painter.scale(1 / scale, 1 / scale);  // the text at the device's own size, hinted as it likes
    painter.setFont(face);
    painter.setPen(ink);
    const QRectF names(figure_left(f) * scale, (kPadding + kLinesHeight + kNameGap) * scale,
                       kFigureWidth * scale, kNameHeight * scale);
    painter.drawText(names, Qt::AlignHCenter | Qt::AlignTop,
                     roles[f] + u' ' + to_qstring(hexagram_name(*drawn[f]->hexagram, script)));
    painter.restore();
  }

  // The moving line's mark, right of it, in red: ○ beside yang, × beside yin.
  const QRectF moving = figure_line_box(0, figures.moving_line, 1);
  const QPointF centre(moving.right() + kMarkColumn / 2, moving.center().y());
  QPen red(kMovingLineRed, 1.6);
  red.setCapStyle(Qt::RoundCap);
  painter.setPen(red);
  painter.setBrush(Qt::NoBrush);
  const qreal r = kCircle / 2;
  if (figures.cast.yang[figures.moving_line - 1]) {
    painter.drawEllipse(centre, r, r);
  } else {
    painter.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
    painter.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
  }

  // 体 and 用 left of the cast hexagram's trigrams, beside their middle lines.
  face.setPixelSize(qRound(kMarkPixels * scale));
  painter.scale(1 / scale, 1 / scale);
  painter.setFont(face);
  painter.setPen(ink);
  const auto mark = [&](int middle_line, const QString& word) {
    const QRectF line = figure_line_box(0, middle_line, 1);
    const QRectF column(figure_left(0), line.center().y() - kLinePitch / 2, kMarkColumn,
                        kLinePitch);
    painter.drawText(QRectF(column.topLeft() * scale, column.size() * scale), Qt::AlignCenter,
                     word);
  };
  mark(5, figures.ti_above ? Words::tr("体") : Words::tr("用"));
  mark(2, figures.ti_above ? Words::tr("用") : Words::tr("体"));
  painter.restore();
}

HexagramDrawing::HexagramDrawing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("hexagram_drawing"));
  setFixedSize(figures_size(1).toSize());
}

void HexagramDrawing::set_code(GuaCode code, Script script) {
  code_ = code;
  script_ = script;
  setAccessibleName(to_qstring(figures_text(code, script)));
  update();
}

QSize HexagramDrawing::sizeHint() const { return figures_size(1).toSize(); }

void HexagramDrawing::paintEvent(QPaintEvent*) {
  if (!code_) return;
  // Drawn as shapes, at the pixel ratio of the screen the window is on.
  QPainter painter(this);
  paint_figures(painter, *code_, script_, 1, palette().color(QPalette::WindowText),
                layout_font(Face::song, 10, font(), script_));
}

}  // namespace qingwu::ui
