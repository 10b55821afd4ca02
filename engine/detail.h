// Internals of the forecast engine shared between its source files.
#pragma once

#include <string_view>

namespace qingwu::detail {

// Whether a text holds nothing but blanks (space, tab, U+3000), or nothing at all.
bool is_blank_text(std::u16string_view text);

}  // namespace qingwu::detail
