// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Judgements: the 384 readings, one for each line of each hexagram, and their lookup.
#pragma once

#include <string_view>

namespace qingwu {

// The line's reading, its short sense in modern Chinese ending in its grade tag (【吉】 … 【凶】),
// by the code (100 × upper + 10 × lower + line), or the empty text when no reading has that key.
// Not the classical 爻辞: line_statement in engine/engine.h gives that.
std::u16string_view yaoci(int code) noexcept;

// The same reading in traditional characters, in Taiwan's standard forms.
std::u16string_view yaoci_traditional(int code) noexcept;

}  // namespace qingwu
