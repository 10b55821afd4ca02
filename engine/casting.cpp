// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Plum-blossom casting: a hexagram code from a base sum and an added sum.
#include "engine/detail.h"
#include "engine/engine.h"

namespace qingwu {

GuaCode qigua(std::int64_t base, std::int64_t added) {
  const std::int64_t total = base + added;
  return {detail::wrap(base, 8), detail::wrap(total, 8), detail::wrap(total, 6)};
}

}  // namespace qingwu
