// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Internals of the forecast engine shared between its source files.
#pragma once

#include <cstdint>
#include <string_view>

namespace qingwu::detail {

// Whether a text holds nothing but blanks (space, tab, U+3000), or nothing at all.
bool is_blank_text(std::u16string_view text);

// The remainder of `sum` by `range`, from 1 to `range`: 0 stands for the last value of the range,
// and a negative sum counts on from it (-1 by 8 is 7), so every sum names a trigram or a line.
constexpr int wrap(std::int64_t sum, int range) {
  const int r = static_cast<int>((sum % range + range) % range);
  return r == 0 ? range : r;
}

}  // namespace qingwu::detail
