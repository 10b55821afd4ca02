// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a forecast came about, told in a few short Chinese lines for the result label's tooltip and
// for screen readers.
#pragma once

#include <QString>

#include "engine/engine.h"

namespace qingwu::ui {

// The span an edition covers: "2009年1月26日（农历己丑年正月初一）至2009年12月31日".
QString edition_span(Edition edition);

// What a screen reader hears when another edition is chosen in the window: its name and span.
QString edition_chosen(Edition edition);

// The lines for a forecast: strokes, lunar date, the cast, then the moving line's classical
// statement, the changed and nuclear hexagrams, 体 and 用; for the coverage message the edition's
// span, how to change the edition in the window and how to start this year's; nothing for an
// entry-check message. A reading's lines are the engine's (details_lines), in `script`; the
// coverage message's and the way to 繁體 are the windows' words, in the script in use. The strokes
// line says by which count the name was counted.
QString cast_details(const ForecastDetails& details, Horizon horizon, Edition edition,
                     int clock_year, Script script = Script::simplified,
                     StrokeCount count = StrokeCount::standard);

// The name of a way of counting strokes as the menus show it: "规范" or "康熙字典".
QString stroke_count_name(StrokeCount count);

}  // namespace qingwu::ui
