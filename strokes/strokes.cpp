// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Name strokes: constant-time lookups over the stroke groups, built at compile time, and over the
// blocks of total strokes.
#include "strokes/strokes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "strokes/kangxi_strokes_table.h"
#include "strokes/stroke_blocks.h"
#include "strokes/stroke_groups.h"
#include "strokes/taiwan_strokes_table.h"
#include "strokes/total_strokes_table.h"

namespace qingwu {
namespace detail {

// make_group_index subtracts this from each table character without a check, so every character in
// kStrokeGroups must lie in U+4E00..U+9FA5.
constexpr char16_t kFirstHanzi = u'\u4E00';
constexpr char16_t kLastHanzi = u'\u9FA5';

using GroupIndex = std::array<std::uint8_t, kLastHanzi - kFirstHanzi + 1>;

// Walks the groups from 1 up and keeps the first group a character meets, so that a character
// standing in two groups counts with the lower.
constexpr GroupIndex make_group_index() {
  // Zero-initialised, so 0 marks a character in no group. Groups are stored one above their
  // position, so kStrokeGroups[3] stores 4.
  GroupIndex index{};
  for (std::size_t g = 0; g < kStrokeGroups.size(); ++g) {
    for (char16_t c : kStrokeGroups[g]) {
      auto& slot = index[c - kFirstHanzi];
      // A nonzero slot was already claimed by a lower group and is kept. For example, 争 stands in
      // two groups and keeps 6.
      if (slot == 0) slot = static_cast<std::uint8_t>(g + 1);
    }
  }
  return index;
}

// Evaluated at compile time, so each lookup is a single array read; std::uint8_t holds groups
// 1..26.
constexpr GroupIndex kGroupIndex = make_group_index();

}  // namespace detail

int stroke_group(char16_t unit) noexcept {
  // The range check comes before the subtraction, so U+9FA6 or a surrogate gives 0 instead of
  // reading past the index.
  if (unit < detail::kFirstHanzi || unit > detail::kLastHanzi) return 0;
  return detail::kGroupIndex[unit - detail::kFirstHanzi];
}

std::int64_t xmbihua(std::u16string_view name) noexcept {
  std::int64_t sum = 0;
  // Each code unit counts on its own: both halves of a surrogate pair fall outside the range and
  // add 0.
  for (char16_t unit : name) sum += stroke_group(unit);
  return sum;
}

// An empty name has no unit to fail, so it gives true.
bool counts_every_unit(std::u16string_view name) noexcept {
  for (char16_t unit : name)
    if (stroke_group(unit) == 0) return false;
  return true;
}

CodePoint code_point_at(std::u16string_view text, std::size_t i) noexcept {
  if (i >= text.size()) return {0, 0};
  const char16_t unit = text[i];
  const bool high = unit >= 0xD800 && unit <= 0xDBFF;
  if (high && i + 1 < text.size()) {
    const char16_t next = text[i + 1];
    // The pair is combined only when a low half follows. For example, D840 DC00 gives 0x10000 +
    // (0x40 << 10) + 0 = 0x20000.
    if (next >= 0xDC00 && next <= 0xDFFF)
      return {0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{next} - 0xDC00), 2};
  }
  // A BMP unit or lone surrogate takes one unit, so a walk with i below the size always advances.
  return {unit, 1};
}

int total_strokes(char32_t code_point) noexcept {
  return detail::block_lookup(detail::kTotalStrokeBlocks, code_point);
}

int taiwan_strokes(char32_t code_point) noexcept {
  return detail::block_lookup(detail::kTaiwanStrokeBlocks, code_point);
}

int traditional_strokes(char32_t code_point) noexcept {
  // Order matters: Taiwan's count wins, then the stroke group, then Unihan's total.
  if (const int standard = taiwan_strokes(code_point); standard != 0) return standard;
  // stroke_group takes one code unit; casting a larger code point would truncate it onto an
  // unrelated BMP character.
  if (code_point <= 0xFFFF) {
    if (const int group = stroke_group(static_cast<char16_t>(code_point)); group != 0) return group;
  }
  return total_strokes(code_point);
}

std::int64_t xmbihua_traditional(std::u16string_view name) noexcept {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < name.size();) {
    const CodePoint c = code_point_at(name, i);
    sum += traditional_strokes(c.value);
    i += static_cast<std::size_t>(c.units);
  }
  return sum;
}

int kangxi_strokes(char32_t code_point, bool traditional) noexcept {
  return detail::block_lookup(
      traditional ? detail::kKangxiStrokesTraditional : detail::kKangxiStrokesSimplified,
      code_point);
}

char32_t kangxi_form(char32_t code_point, bool traditional) noexcept {
  // 繁體 writes a character of Big5 as it is.
  if (traditional && taiwan_strokes(code_point) != 0) return code_point;
  const auto& forms = detail::kKangxiForms;
  // lower_bound is a binary search, so kKangxiForms must be sorted by character ascending.
  const auto* found =
      std::lower_bound(forms.begin(), forms.end(), code_point,
                       [](const detail::KangxiForm& f, char32_t c) { return f.character < c; });
  // With no exact match, the character is its own form.
  return found != forms.end() && found->character == code_point ? found->form : code_point;
}

int kangxi_or_standard(char32_t code_point, bool traditional) noexcept {
  if (const int count = kangxi_strokes(code_point, traditional); count != 0) return count;
  if (traditional) return traditional_strokes(code_point);
  // Without an entry, the simplified count uses only the stroke group, so a supplementary
  // character adds 0.
  return code_point <= 0xFFFF ? stroke_group(static_cast<char16_t>(code_point)) : 0;
}

std::int64_t xmbihua_kangxi(std::u16string_view name, bool traditional) noexcept {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < name.size();) {
    const CodePoint c = code_point_at(name, i);
    sum += kangxi_or_standard(c.value, traditional);
    i += static_cast<std::size_t>(c.units);
  }
  return sum;
}

}  // namespace qingwu
