// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Name strokes: the stroke table of simplified Chinese characters, the total strokes of every
// Chinese character, and the stroke sum of a name in either script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qingwu {

// The stroke group (1..26) of one UTF-16 code unit, or 0 when it stands in no group.
// A character that stands in two groups gets the lower one.
int stroke_group(char16_t unit) noexcept;

// 姓名笔画: the stroke sum of a name, walked one UTF-16 code unit at a time. Code units outside the
// table (Latin letters, spaces, traditional forms, halves of a supplementary character) add 0.
// 64 bits wide, so no text that fits in memory can overflow it.
std::int64_t xmbihua(std::u16string_view name) noexcept;

// Whether every code unit of a name adds strokes; one outside the table makes it false.
bool counts_every_unit(std::u16string_view name) noexcept;

// One character of a UTF-16 text and the code units it takes.
struct CodePoint {
  char32_t value;
  int units;
};

// The character starting at code unit i: a valid surrogate pair is one character of two units;
// a lone surrogate stands for itself, one unit, so a walk never stops on a cut text. At or past
// the end of the text: value 0 and 0 units.
CodePoint code_point_at(std::u16string_view text, std::size_t i) noexcept;

// Unihan's total strokes of a character (kTotalStrokes, the first value where it gives two), or 0
// for a code point it gives none: Latin letters, punctuation, surrogates, beyond U+10FFFF.
int total_strokes(char32_t code_point) noexcept;

// The strokes a character adds to a name written in traditional characters: a character in the
// stroke table keeps its group, so a name counts the same in both scripts wherever it can; every
// other character counts its total strokes.
int traditional_strokes(char32_t code_point) noexcept;

// 姓名笔画 of a name in traditional characters: walked one whole character at a time, so that a
// character outside the Basic Multilingual Plane counts once; a lone surrogate adds 0.
std::int64_t xmbihua_traditional(std::u16string_view name) noexcept;

}  // namespace qingwu
