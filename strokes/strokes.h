// Name strokes: the stroke table of simplified Chinese characters and the stroke sum of a name.
#pragma once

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

}  // namespace qingwu
