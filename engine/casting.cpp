// Plum-blossom casting: a hexagram code from a base sum and an added sum.
#include "engine/engine.h"

namespace qingwu {
namespace detail {

// The remainder of `sum` by `range`, with 0 standing for the last value of the range.
constexpr int wrap(std::int64_t sum, int range) {
  const int r = static_cast<int>(sum % range);
  return r == 0 ? range : r;
}

}  // namespace detail

GuaCode qigua(std::int64_t base, std::int64_t added) {
  const std::int64_t total = base + added;
  return {detail::wrap(base, 8), detail::wrap(total, 8), detail::wrap(total, 6)};
}

}  // namespace qingwu
