// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures compiled into the program, at the screen's pixel ratio, and the fonts it asks for.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <functional>

#include "engine/engine.h"
#include "ui/layout.h"

namespace qingwu::ui {

// A picture of the assets by name ("banner", "frame", …), sharp on high-density screens: the
// 2× rendering where the screen has more than one device pixel per logical pixel.
QPixmap picture(const QString& name, qreal device_pixel_ratio);

// The main window's banner for an edition: the 2009 banner as rendered; for another year the
// banner with that year in its version line ("2026版"), in the same place, face and colour. In
// 繁體 the banner whose title reads 青梧卦曆.
QPixmap banner(Edition edition, qreal device_pixel_ratio, Script script = Script::simplified);

// The banner as banner() draws it, from its rendering at four times its size (a device pixel ratio
// of 4), for the picture of a reading.
QPixmap large_banner(Edition edition, Script script = Script::simplified);

// A picture drawn for the device pixel ratio it is painted at, and drawn again when that ratio
// changes, as when its window moves to a screen of another scale.
class RatioPixmap {
 public:
  explicit RatioPixmap(std::function<QPixmap(qreal device_pixel_ratio)> draw)
      : draw_(std::move(draw)) {}
  const QPixmap& at(qreal device_pixel_ratio);
  // To be drawn afresh, when what it shows has changed.
  void forget() { pixmap_ = QPixmap(); }

 private:
  std::function<QPixmap(qreal)> draw_;
  QPixmap pixmap_;
  qreal ratio_ = 0;
};

// 宋体 and 隶书 where the system has them, else Windows' SimSun, LiSu or KaiTi, else free faces of
// the same kind; and for 繁體 the faces drawn in Taiwan's shapes, 新細明體 and 標楷體: Windows'
// PMingLiU, MingLiU and DFKai-SB, else the free TC faces.
void install_font_substitutes();

// The program icon of both windows, with its 2× rendering.
QIcon program_icon();

// The face of the layout at its size; in 繁體 the traditional faces first, the others after them
// for what those lack.
QFont layout_font(Face face, double points, const QFont& window_default,
                  Script script = Script::simplified);

// The families the Song face asks for in the script: 宋体, or 新細明體 then 宋体.
QStringList song_families(Script script);

}  // namespace qingwu::ui
