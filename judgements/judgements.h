// Judgements: the 384 readings, one for each line of each hexagram, and their lookup.
#pragma once

#include <string_view>

namespace qingwu {

// 爻辞: the reading whose key equals the code (100 × upper + 10 × lower + line), or the empty text
// when no reading has that key.
std::u16string_view yaoci(int code) noexcept;

}  // namespace qingwu
