// The four forecast commands: check the entries, place the present moment, cast, look up.
#include "engine/engine.h"
#include "judgements/judgements.h"
#include "strokes/strokes.h"

namespace qingwu {
namespace detail {

bool moment_is_valid(const Moment& now, Edition edition) {
  return now.hour >= 0 && now.hour <= 23 && in_covered_span(now.year, now.month, now.day, edition);
}

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace detail

Casting cast(Horizon horizon, const EntryFields& entries, const Moment& now, Edition edition) {
  Casting c;
  if (const auto message = jiaoyan(entries)) {
    c.text = *message;
    return c;
  }
  c.strokes = xmbihua(entries.name);
  // Every horizon answers with the coverage message outside the span, the year's too, although
  // the year's code does not depend on the date.
  if (!detail::moment_is_valid(now, edition)) {
    c.outcome = Outcome::outside_span;
    c.text = kCoverageMessage;
    return c;
  }
  const std::int64_t n = c.strokes;
  if (horizon == Horizon::year) {
    c.base_terms = {{n, 27}, 2};
    c.added = 2;
  } else {
    c.lunar = nongli(now.month, now.day, edition);
    switch (horizon) {
      case Horizon::month:
        c.base_terms = {{n, 22}, 2};
        c.added = c.lunar.month;
        break;
      case Horizon::day:
        c.base_terms = {{n, c.lunar.month, 10}, 3};
        c.added = c.lunar.day;
        break;
      case Horizon::double_hour:
      default:
        c.stepped = zishi_step(now.month, now.day, now.hour, c.lunar, edition);
        c.next_day = now.hour == 23;
        c.double_hour = shichen(now.hour);
        c.base_terms = {{n, c.stepped.month, c.stepped.day, 2}, 4};
        c.added = c.double_hour;
        break;
    }
  }
  c.base = c.base_terms.total();
  // The year's code takes no lunar day; the others say when theirs hangs on a doubtful first day.
  if (horizon != Horizon::year)
    c.month_in_doubt =
        month_in_doubt(horizon == Horizon::double_hour ? c.stepped : c.lunar, edition);
  c.code = qigua(c.base, c.added);
  c.outcome = Outcome::reading;
  c.text = yaoci(c.code.number());
  c.statement = line_statement(c.code);
  c.changed = &biangua(c.code);
  c.nuclear = &hugua(c.code);
  c.ti_yong = tiyong(c.code);
  return c;
}

ForecastDetails explain(Horizon horizon, const EntryFields& entries, const Moment& now,
                        Edition edition) {
  ForecastDetails details{cast(horizon, entries, now, edition), {}};
  if (details.casting.outcome == Outcome::check_failed) return details;
  const std::u16string_view name = entries.name;
  details.characters.reserve(kShownCharacters);
  std::size_t i = 0;
  for (; i < name.size() && details.characters.size() < kShownCharacters; ++i) {
    // Each code unit is looked up by itself; a surrogate pair shows as one character.
    const bool pair = detail::is_high_surrogate(name[i]) && i + 1 < name.size() &&
                      detail::is_low_surrogate(name[i + 1]);
    const std::size_t length = pair ? 2 : 1;
    details.characters.push_back(
        {std::u16string(name.substr(i, length)), pair ? 0 : stroke_group(name[i])});
    i += length - 1;
  }
  details.more_characters = i < name.size();
  details.some_uncounted = !counts_every_unit(name);
  return details;
}

std::u16string_view forecast(Horizon horizon, const EntryFields& entries, const Moment& now,
                             Edition edition) {
  return cast(horizon, entries, now, edition).text;
}

std::u16string_view liunian(const EntryFields& entries, const Moment& now, Edition edition) {
  return forecast(Horizon::year, entries, now, edition);
}
std::u16string_view liuyue(const EntryFields& entries, const Moment& now, Edition edition) {
  return forecast(Horizon::month, entries, now, edition);
}
std::u16string_view liuri(const EntryFields& entries, const Moment& now, Edition edition) {
  return forecast(Horizon::day, entries, now, edition);
}
std::u16string_view liushi(const EntryFields& entries, const Moment& now, Edition edition) {
  return forecast(Horizon::double_hour, entries, now, edition);
}

}  // namespace qingwu
