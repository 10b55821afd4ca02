// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A cast drawn as plum-blossom readers draw it: the cast, nuclear and changed hexagrams in a row,
// six lines each from the bottom, the moving line marked and the cast hexagram's trigrams marked
// 体 and 用. Painted by the program, not taken from a font, so it is sharp at every scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <optional>

#include "engine/engine.h"

class QPainter;

namespace qingwu::ui {

// The banner's red, in which the moving line is marked.
inline const QColor kMovingLineRed(0x8a, 0x2a, 0x1a);

// The drawing's size at `scale` (1 as the details window shows it), in logical pixels.
QSizeF figures_size(qreal scale);

// Where the drawing at `scale`, its top-left corner at the origin, puts line `line` (1..6 from the
// bottom) of figure `figure` (0 本卦, 1 互卦, 2 变卦): the whole width a yang line fills.
QRectF figure_line_box(int figure, int line, qreal scale);

// Paints the drawing of `code` at `scale`, its top-left corner at the painter's origin, the lines
// and the names in `ink`, the names in `face` (its size is set here).
void paint_figures(QPainter& painter, GuaCode code, Script script, qreal scale, const QColor& ink,
                   QFont face);

// The drawing in a window: as large as the drawing at scale 1, named for screen readers by what it
// shows ("本卦比，上六动；互卦剥；变卦观"); empty until it is given a code.
class HexagramDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit HexagramDrawing(QWidget* parent = nullptr);
  void set_code(GuaCode code, Script script);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<GuaCode> code_;
  Script script_ = Script::simplified;
};

}  // namespace qingwu::ui
