// Name strokes: a constant-time lookup over the stroke groups, built at compile time.
#include "strokes/strokes.h"

#include <array>
#include <cstdint>

#include "strokes/stroke_groups.h"

namespace qingwu {
namespace detail {

constexpr char16_t kFirstHanzi = u'\u4E00';
constexpr char16_t kLastHanzi = u'\u9FA5';

using GroupIndex = std::array<std::uint8_t, kLastHanzi - kFirstHanzi + 1>;

// Walks the groups from 1 up and keeps the first group a character meets, so that a character
// standing in two groups counts with the lower.
constexpr GroupIndex make_group_index() {
  GroupIndex index{};
  for (std::size_t g = 0; g < kStrokeGroups.size(); ++g) {
    for (char16_t c : kStrokeGroups[g]) {
      auto& slot = index[c - kFirstHanzi];
      if (slot == 0) slot = static_cast<std::uint8_t>(g + 1);
    }
  }
  return index;
}

constexpr GroupIndex kGroupIndex = make_group_index();

}  // namespace detail

int stroke_group(char16_t unit) noexcept {
  if (unit < detail::kFirstHanzi || unit > detail::kLastHanzi) return 0;
  return detail::kGroupIndex[unit - detail::kFirstHanzi];
}

std::int64_t xmbihua(std::u16string_view name) noexcept {
  std::int64_t sum = 0;
  for (char16_t unit : name) sum += stroke_group(unit);
  return sum;
}

bool counts_every_unit(std::u16string_view name) noexcept {
  for (char16_t unit : name)
    if (stroke_group(unit) == 0) return false;
  return true;
}

}  // namespace qingwu
