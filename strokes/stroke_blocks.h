// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The format of the generated stroke tables (total strokes, Taiwan's strokes, the 康熙 count): runs
// of code points, one character of a string literal per code point. tools/tables/unihan.py writes
// them; its BIAS is the bias below, which every generated table asserts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qingwu::detail {

// A code point's count is stored as the count + this bias, which keeps every count printable; a
// code point without a count stands as the bias itself ('#').
inline constexpr int kStrokeBlockBias = 35;

// A run of code points: one character per code point from `first` on.
struct StrokeBlock {
  char32_t first;
  std::string_view counts;
};

// The count of a code point in a table of blocks, or 0 outside them.
template <std::size_t N>
constexpr int block_lookup(const std::array<StrokeBlock, N>& blocks, char32_t code_point) noexcept {
  // Unsigned, so a code point below a block wraps round to a large offset and falls outside it too.
  for (const auto& block : blocks) {
    const std::uint32_t offset = std::uint32_t{code_point} - std::uint32_t{block.first};
    if (offset < block.counts.size()) return block.counts[offset] - kStrokeBlockBias;
  }
  return 0;
}

}  // namespace qingwu::detail
