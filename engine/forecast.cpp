// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The four forecast commands: check the entries, place the present moment, cast, look up.
#include "engine/engine.h"
#include "engine/traditional_texts.h"
#include "judgements/judgements.h"
#include "strokes/strokes.h"

namespace qingwu {
namespace detail {

bool moment_is_valid(const Moment& now, Edition edition) {
  return now.hour >= 0 && now.hour <= 23 && in_covered_span(now.year, now.month, now.day, edition);
}

}  // namespace detail

Casting cast(Horizon horizon, const EntryFields& entries, const Moment& now, Edition edition,
             Script script, StrokeCount count) {
  const bool traditional = script == Script::traditional;
  Casting c;
  if (const auto message = jiaoyan(entries, script)) {
    c.text = *message;
    return c;
  }
  if (count == StrokeCount::kangxi)
    c.strokes = xmbihua_kangxi(entries.name, traditional);
  else
    c.strokes = traditional ? xmbihua_traditional(entries.name) : xmbihua(entries.name);
  // Every horizon answers with the coverage message outside the span, the year's too, although
  // the year's code does not depend on the date.
  if (!detail::moment_is_valid(now, edition)) {
    c.outcome = Outcome::outside_span;
    c.text = coverage_message(script);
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
  c.text = traditional ? yaoci_traditional(c.code.number()) : yaoci(c.code.number());
  c.statement = line_statement(c.code, script);
  c.changed = &biangua(c.code);
  c.nuclear = &hugua(c.code);
  c.ti_yong = tiyong(c.code);
  return c;
}

std::u16string_view coverage_message(Script script) {
  return script == Script::traditional ? detail::kCoverageMessageTraditional : kCoverageMessage;
}

ForecastDetails explain(Horizon horizon, const EntryFields& entries, const Moment& now,
                        Edition edition, Script script, StrokeCount count) {
  const bool traditional = script == Script::traditional;
  const bool kangxi = count == StrokeCount::kangxi;
  ForecastDetails details{cast(horizon, entries, now, edition, script, count), {}};
  if (details.casting.outcome == Outcome::check_failed) return details;
  const std::u16string_view name = entries.name;
  details.characters.reserve(kShownCharacters);
  // In simplified each code unit is looked up by itself, so a surrogate pair counts 0; either
  // way a surrogate pair shows as one character.
  auto standard_of = [&](CodePoint ch) {
    if (traditional) return traditional_strokes(ch.value);
    return ch.units == 1 ? stroke_group(static_cast<char16_t>(ch.value)) : 0;
  };
  auto strokes_of = [&](CodePoint ch) {
    if (kangxi)
      if (const int n = kangxi_strokes(ch.value, traditional); n != 0) return n;
    return standard_of(ch);
  };
  std::size_t i = 0;
  while (i < name.size() && details.characters.size() < kShownCharacters) {
    const CodePoint ch = code_point_at(name, i);
    CharacterStrokes shown{std::u16string(name.substr(i, ch.units)), strokes_of(ch)};
    if (kangxi) {
      shown.without_kangxi = kangxi_strokes(ch.value, traditional) == 0;
      if (const char32_t form = kangxi_form(ch.value, traditional);
          form != ch.value && !shown.without_kangxi) {
        if (form > 0xFFFF) {
          shown.form += static_cast<char16_t>(0xD800 + ((form - 0x10000) >> 10));
          shown.form += static_cast<char16_t>(0xDC00 + ((form - 0x10000) & 0x3FF));
        } else {
          shown.form += static_cast<char16_t>(form);
        }
      }
    }
    details.characters.push_back(std::move(shown));
    i += static_cast<std::size_t>(ch.units);
  }
  details.more_characters = i < name.size();
  // Whether some character counts 0, or would count in traditional: a walk that stops at the first.
  if (traditional || kangxi) {
    for (i = 0; i < name.size() && !details.some_uncounted;) {
      const CodePoint ch = code_point_at(name, i);
      details.some_uncounted = strokes_of(ch) == 0;
      i += static_cast<std::size_t>(ch.units);
    }
  } else if (!counts_every_unit(name)) {
    details.some_uncounted = true;
  }
  if (!traditional && details.some_uncounted) {
    for (i = 0; i < name.size() && !details.some_counted_in_traditional;) {
      const CodePoint ch = code_point_at(name, i);
      details.some_counted_in_traditional =
          strokes_of(ch) == 0 && traditional_strokes(ch.value) > 0;
      i += static_cast<std::size_t>(ch.units);
    }
  }
  return details;
}

std::u16string_view forecast(Horizon horizon, const EntryFields& entries, const Moment& now,
                             Edition edition, Script script, StrokeCount count) {
  return cast(horizon, entries, now, edition, script, count).text;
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
