// The four forecast commands: check the entries, place the present moment, cast, look up.
#include <string>

#include "engine/engine.h"
#include "judgements/judgements.h"
#include "strokes/strokes.h"

namespace qingwu {
namespace detail {

bool moment_is_valid(const Moment& now) {
  return now.hour >= 0 && now.hour <= 23 && in_covered_span(now.year, now.month, now.day);
}

GuaCode cast(Horizon horizon, std::int64_t n, const Moment& now) {
  if (horizon == Horizon::year) return qigua(n + 27, 2);
  const LunarDay lunar = nongli(now.month, now.day);
  switch (horizon) {
    case Horizon::month:
      return qigua(n + 22, lunar.month);
    case Horizon::day:
      return qigua(n + lunar.month + 10, lunar.day);
    case Horizon::double_hour:
    default: {
      const LunarDay stepped = zishi_step(now.month, now.day, now.hour, lunar);
      return qigua(n + stepped.month + stepped.day + 2, shichen(now.hour));
    }
  }
}

}  // namespace detail

std::u16string forecast(Horizon horizon, const EntryFields& entries, const Moment& now) {
  if (const auto message = jiaoyan(entries)) return std::u16string(*message);
  const std::int64_t n = xmbihua(entries.name);
  // Every horizon answers with the coverage message outside the span, the year's too, although
  // the year's code does not depend on the date.
  if (!detail::moment_is_valid(now)) return std::u16string(kCoverageMessage);
  return std::u16string(yaoci(detail::cast(horizon, n, now).number()));
}

std::u16string liunian(const EntryFields& entries, const Moment& now) {
  return forecast(Horizon::year, entries, now);
}
std::u16string liuyue(const EntryFields& entries, const Moment& now) {
  return forecast(Horizon::month, entries, now);
}
std::u16string liuri(const EntryFields& entries, const Moment& now) {
  return forecast(Horizon::day, entries, now);
}
std::u16string liushi(const EntryFields& entries, const Moment& now) {
  return forecast(Horizon::double_hour, entries, now);
}

}  // namespace qingwu
