// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading to pass on: a picture in the program's own look, and its words, copied together. It
// holds nothing of the person who asked: no name, no birth date, no gender.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "engine/engine.h"
#include "ui/solar_time.h"

namespace qingwu::ui {

// What a reading shows when it is passed on.
struct SharedReading {
  GuaCode code;
  QString reading;  // the result's text, ending in its grade tag
  QString covers;   // what the forecast covers: "本日运势 · 2026年12月14日 · 2026版"
  Edition edition;
  Script script = Script::simplified;
};

// The line saying what a forecast covers, in the script in use: "本年运势 · 2026年（丙午）",
// "本月运势 · 农历十一月", "本日运势 · 2026年12月14日", "本时运势 · 2026年12月14日 申时", then
// the place whose true solar time the moment follows, if one is chosen, and the edition.
QString covers_line(Horizon horizon, const Casting& casting, const Moment& moment, Edition edition,
                    const std::optional<SolarPlace>& place, Script script);

// The picture: 1080 pixels wide and as tall as it needs, the banner, what the forecast covers, the
// reading in the result's face inside the gold frame, the three hexagrams drawn and the program's
// name.
inline constexpr int kCardWidth = 1080;
QImage reading_card(const SharedReading& reading);

// The words that go with the picture: what the forecast covers, the reading, the program's name.
QString shared_words(const SharedReading& reading);

// Puts the picture, as PNG, and its words on the clipboard, for a chat window to take the one and
// a text box the other. Nothing is written to a file.
void copy_reading_picture(const SharedReading& reading);

// What the menu and the details window say of the picture: it holds no personal details.
QString card_privacy_note();

}  // namespace qingwu::ui
