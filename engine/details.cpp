// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a reading was cast, told in lines of text: the one assembly the windows and the web page
// lay out. Every name comes from the engine's tables, every word from details_words.h.
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "engine/details_words.h"
#include "engine/engine.h"

namespace qingwu {
namespace {

using detail::DetailsWord;

std::u16string_view word(DetailsWord w, Script script) {
  return detail::kDetailsWords[static_cast<std::size_t>(w)][script == Script::traditional ? 1 : 0];
}

// The pattern with %1..%9 replaced by the arguments.
std::u16string fill(std::u16string_view pattern, std::initializer_list<std::u16string_view> args) {
  std::u16string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
        pattern[i + 1] <= u'9') {
      const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - u'1');
      if (n < args.size()) {
        out += *(args.begin() + n);
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::u16string fill(DetailsWord w, Script script, std::initializer_list<std::u16string_view> args) {
  return fill(word(w, script), args);
}

// A whole number in decimal digits.
std::u16string number(std::int64_t n) {
  std::u16string digits;
  // Counted in the negative half, which holds every value.
  std::int64_t rest = n < 0 ? n : -n;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' - rest % 10));
    rest /= 10;
  } while (rest != 0);
  if (n < 0) digits.insert(digits.begin(), u'-');
  return digits;
}

// "07": at least two digits.
std::u16string two_digits(int n) { return (n < 10 ? u"0" : u"") + number(n); }

// Nothing but white space, as the windows' QString::trimmed sees it.
bool blank(std::u16string_view text) {
  for (const char16_t c : text) {
    const bool space = (c >= u'\t' && c <= u'\r') || c == u' ' || c == 0x85 || c == 0xa0 ||
                       c == 0x1680 || (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 ||
                       c == 0x202f || c == 0x205f || c == 0x3000;
    if (!space) return false;
  }
  return true;
}

std::u16string strokes_line(const ForecastDetails& details, Script script, StrokeCount count) {
  std::u16string line;
  bool some_without_kangxi = false;
  bool first = true;
  for (const CharacterStrokes& c : details.characters) {
    if (!first) line += u' ';
    first = false;
    line += blank(c.character) ? std::u16string(word(DetailsWord::space, script)) : c.character;
    // The form the 康熙 count took: 陈(陳)16.
    if (!c.form.empty()) line += u'(' + c.form + u')';
    // A Chinese character the dictionary lacks, counted by the script's own count.
    if (c.without_kangxi && c.strokes != 0) {
      line += u'*';
      some_without_kangxi = true;
    }
    line += number(c.strokes);
  }
  if (details.more_characters) line += first ? u"…" : u" …";
  line += fill(DetailsWord::strokes_total, script, {number(details.casting.strokes)});
  if (count == StrokeCount::kangxi)
    line += word(DetailsWord::by_kangxi, script);
  else if (script == Script::traditional)
    line += word(DetailsWord::by_taiwan, script);
  else
    line += word(DetailsWord::by_standard, script);
  if (some_without_kangxi) line += word(DetailsWord::without_kangxi, script);
  // In 繁體, and by the 康熙 count, every Chinese character counts: what is left uncounted is
  // letters and signs.
  if (details.some_uncounted) {
    line += word(script == Script::traditional || count == StrokeCount::kangxi
                     ? DetailsWord::uncounted_letters
                     : DetailsWord::uncounted_traditional,
                 script);
  }
  return line;
}

std::u16string lunar_date(Edition edition, LunarDay day, Script script) {
  return std::u16string(edition.month_name(day.month, script)) +
         std::u16string(lunar_day_name(day.day));
}

std::u16string moment_line(const Casting& c, Horizon horizon, Edition edition, Script script) {
  std::u16string line = fill(DetailsWord::lunar_year, script, {edition.ganzhi()});
  if (horizon == Horizon::year) return line;
  line += lunar_date(edition, c.lunar, script);
  if (horizon != Horizon::double_hour) return line;
  line += u'，';
  line += shichen_name(c.double_hour, script);
  if (c.next_day)
    line += fill(DetailsWord::next_day, script, {lunar_date(edition, c.stepped, script)});
  return line;
}

// How the base sum was made up, e.g. "15+5+10=30".
std::u16string base_sum(const Casting& c) {
  std::u16string sum;
  for (int i = 0; i < c.base_terms.count; ++i) {
    if (i > 0) sum += u'+';
    sum += number(c.base_terms.values[i]);
  }
  return sum + u'=' + number(c.base);
}

std::u16string remainder(std::int64_t sum, int by, Script script) {
  return fill(DetailsWord::remainder, script, {number(sum), number(by), number(sum % by)});
}

std::u16string trigram_with_phase(int trigram, Script script) {
  return std::u16string(trigram_name(trigram, script)) + u'（' +
         std::u16string(phase_name(trigram_phase(trigram))) + u'）';
}

// "−2时9分36秒", "+5分56秒", "0秒": a signed span, its zero parts left out but for the seconds
// of a span under a minute.
std::u16string signed_span(std::int64_t seconds, Script script) {
  const std::int64_t all = std::llabs(seconds);
  const std::int64_t hours = all / 3600, minutes = all / 60 % 60, rest = all % 60;
  std::u16string text;
  if (all != 0) text += seconds < 0 ? u'\u2212' : u'+';
  if (hours > 0) text += fill(DetailsWord::hours, script, {number(hours)});
  if (hours > 0 || minutes > 0) text += fill(DetailsWord::minutes, script, {number(minutes)});
  text += fill(DetailsWord::seconds, script, {number(rest)});
  return text;
}

std::u16string clock_time(const DateTime& time) {
  return two_digits(time.hour) + u':' + two_digits(time.minute);
}

}  // namespace

std::u16string longitude_text(double longitude, Script script) {
  const auto tenths = static_cast<std::int64_t>(std::round(std::abs(longitude) * 10));
  std::u16string degrees = number(tenths / 10);
  if (tenths % 10 != 0) degrees += u'.' + number(tenths % 10);
  // The hemisphere of the value shown: -0.04 is 东经0°.
  return std::u16string(
             word(longitude < 0 && tenths > 0 ? DetailsWord::west : DetailsWord::east, script)) +
         degrees + u'°';
}

std::u16string place_text(std::u16string_view place, double longitude, Script script) {
  if (place.empty()) return longitude_text(longitude, script);
  std::u16string name(place);
  // The list's place of that name, in the script.
  if (script == Script::traditional) {
    if (const Place* listed = find_place(place); listed && listed->name == place)
      name = listed->traditional;
  }
  return name + u'，' + longitude_text(longitude, script);
}

std::u16string solar_time_line(const SolarDetails& solar, Script script) {
  const SolarTime time = true_solar_time(solar.unix_seconds, solar.longitude);
  return fill(DetailsWord::solar_time, script,
              {clock_time(time.solar), place_text(solar.place, solar.longitude, script),
               clock_time(time.beijing), signed_span(time.longitude_seconds, script),
               signed_span(time.equation_seconds, script)});
}

std::vector<std::u16string> details_lines(const ForecastDetails& details, Horizon horizon,
                                          Edition edition, Script script, StrokeCount count,
                                          std::u16string_view traditional_hint,
                                          const std::optional<SolarDetails>& solar) {
  const Casting& c = details.casting;
  if (c.outcome != Outcome::reading) return {};
  std::vector<std::u16string> lines{strokes_line(details, script, count)};
  // Right under the counts it concerns.
  if (details.some_counted_in_traditional && !traditional_hint.empty())
    lines.emplace_back(traditional_hint);
  lines.push_back(moment_line(c, horizon, edition, script));
  if (c.month_in_doubt != 0) {
    lines.push_back(
        fill(DetailsWord::month_in_doubt, script, {edition.month_name(c.month_in_doubt, script)}));
  }
  const std::int64_t total = c.base + c.added;
  lines.push_back(
      fill(DetailsWord::upper, script,
           {base_sum(c), remainder(c.base, 8, script), trigram_name(c.code.upper, script)}));
  lines.push_back(fill(DetailsWord::lower, script,
                       {number(c.base), number(c.added), number(total), remainder(total, 8, script),
                        trigram_name(c.code.lower, script)}));
  lines.push_back(
      fill(DetailsWord::moving_line, script, {remainder(total, 6, script), line_name(c.code)}));
  const Hexagram& h = hexagram_of(c.code);
  lines.push_back(
      fill(DetailsWord::hexagram, script,
           {hexagram_name(h, script), trigram_name(h.upper, script), trigram_name(h.lower, script),
            line_name(c.code), number(c.code.number())}));
  // What a plum-blossom reader looks for next: "上六：比之无首，凶。", "变卦观，互卦剥",
  // "体坤（土），用坎（水）：体克用".
  lines.push_back(std::u16string(line_name(c.code)) + u'：' + std::u16string(c.statement));
  lines.push_back(fill(DetailsWord::changed_nuclear, script,
                       {hexagram_name(*c.changed, script), hexagram_name(*c.nuclear, script)}));
  lines.push_back(
      fill(DetailsWord::ti_yong, script,
           {trigram_with_phase(c.ti_yong.ti, script), trigram_with_phase(c.ti_yong.yong, script),
            relation_name(c.ti_yong.relation, script)}));
  if (solar) lines.push_back(solar_time_line(*solar, script));
  return lines;
}

}  // namespace qingwu
