// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Name strokes: the stroke table of simplified Chinese characters, the total strokes of every
// Chinese character, Taiwan's standard counts, the 康熙字典's counts, and the stroke sum of a name
// in either script by either count.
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

// Taiwan's standard count of a character of Big5, the character set Taiwan writes (陳 11, 邱 8),
// or 0 for any other character.
int taiwan_strokes(char32_t code_point) noexcept;

// The strokes a character adds to a name written in traditional characters: Taiwan's standard
// count for a character of Big5; else a character in the stroke table keeps its group (陈 7);
// every other character counts its total strokes.
int traditional_strokes(char32_t code_point) noexcept;

// The 康熙字典's count of a character in a script: its radical's strokes in full (氵 as 水) plus
// the rest. A simplified character counts by the form traditional script writes for it (陈 as 陳
// 16, 静 as 靜 16), but for surnames and given names written alike (范 11); in 繁體 a character of
// Big5 counts as written (庄 6) and any other by that form. 0 where the dictionary has no entry
// for the character or its form.
int kangxi_strokes(char32_t code_point, bool traditional) noexcept;

// The form a character is counted by in the 康熙 count in a script (叶 gives 葉), or the character
// itself.
char32_t kangxi_form(char32_t code_point, bool traditional) noexcept;

// The strokes a character adds by the 康熙 count: kangxi_strokes, or where it has none the
// script's own count (traditional_strokes, or the stroke group of a simplified name).
int kangxi_or_standard(char32_t code_point, bool traditional) noexcept;

// 姓名笔画 by the 康熙 count: walked one whole character at a time, like the traditional sum.
std::int64_t xmbihua_kangxi(std::u16string_view name, bool traditional) noexcept;

// 姓名笔画 of a name in traditional characters: walked one whole character at a time, so that a
// character outside the Basic Multilingual Plane counts once; a lone surrogate adds 0.
std::int64_t xmbihua_traditional(std::u16string_view name) noexcept;

}  // namespace qingwu
