// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's door to the engine: plain C functions over two shared buffers, so that the page
// needs no glue but its own few lines. Texts cross as UTF-16 code units, as the engine holds them;
// numbers cross as doubles, exact for every sum a name can make.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace {

using namespace qingwu;

// What the page writes: the entries, or a place's name or a longitude.
std::u16string input;
// What the page reads: texts, each after its length in one code unit, and numbers.
std::u16string output;
// The most a call writes: qw_explain's 26 numbers of the cast.
constexpr std::size_t kHeadNumbers = 26;
constexpr std::size_t kNumbers = 64;
static_assert(kHeadNumbers <= kNumbers, "qw_explain writes past the numbers it shares");
double numbers[kNumbers];

// The number of this crossing: web/engine.js refuses a module of another, which a page would
// meet with one file of an older release and one of a newer. Raised with any change to the
// functions below, their numbers or their texts.
constexpr int kInterface = 4;

void put(std::u16string_view text) {
  // The engine's texts and a name's characters are short; a longer one would not be told.
  const std::size_t length = text.size() < 0xFFFF ? text.size() : 0;
  output.push_back(static_cast<char16_t>(length));
  output.append(text.substr(0, length));
}

// The texts the page wrote one after another, their lengths in numbers[0..count-1]; nothing when
// the lengths are not whole numbers that add up to at most the input's.
template <std::size_t count>
std::optional<std::array<std::u16string_view, count>> texts() {
  std::array<std::u16string_view, count> out;
  std::size_t at = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double length = numbers[i];
    if (!(length >= 0) || length > static_cast<double>(input.size() - at) ||
        length != std::floor(length))
      return std::nullopt;
    out[i] = std::u16string_view(input).substr(at, static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  return out;
}

Script script_of(int script) { return script == 1 ? Script::traditional : Script::simplified; }

StrokeCount count_of(int count) { return count == 1 ? StrokeCount::kangxi : StrokeCount::standard; }

}  // namespace

extern "C" {

// Room for `units` code units of input; the page writes there and calls one of the functions below.
char16_t* qw_input(int units) {
  input.resize(units < 0 ? 0 : static_cast<std::size_t>(units));
  return input.data();
}

const char16_t* qw_output() { return output.data(); }
int qw_output_length() { return static_cast<int>(output.size()); }
double* qw_numbers() { return numbers; }
int qw_numbers_length() { return static_cast<int>(kNumbers); }

int qw_interface() { return kInterface; }

// The same forecast with how it was cast. The input: the five entries, then the page's way to
// 繁體 for a name only 繁體 counts, then the place's simplified name (or nothing for a longitude
// alone), their lengths in numbers[0..6]; `solar` 1 when the double-hour follows the sun at
// `longitude`. Numbers: outcome, strokes, lunar month and day, the double-hour, next day, the
// stepped month and day, the count of base terms and the four terms, base, added, upper, lower,
// line, the month in doubt, 体, 用, their relation, the count of characters told, more
// characters, some uncounted, some counted in 繁體. Texts: the answer; for a reading, the year's,
// the lunar month's and the double-hour's names, then the lines of the details (details_lines); for
// the coverage message only the true solar time's line.
// Returns 1, or 0 without an answer when the texts' lengths do not fit the input.
int qw_explain(int horizon, int gender, int edition_year, int script_number, int count, int year,
               int month, int day, int hour, int solar, double unix_seconds, double longitude) {
  const Script script = script_of(script_number);
  const Edition edition(edition_year);
  const auto given = texts<7>();
  output.clear();
  if (!given || horizon < 0 || horizon > 3) return 0;
  if (solar && !(longitude >= -180 && longitude <= 180 && std::isfinite(unix_seconds))) return 0;
  const auto& t = *given;
  const EntryFields entries{
      std::u16string(t[0]),
      std::u16string(t[1]),
      std::u16string(t[2]),
      std::u16string(t[3]),
      std::u16string(t[4]),
      gender == 1 ? Gender::male : gender == 2 ? Gender::female : Gender::none};
  const ForecastDetails details =
      explain(static_cast<Horizon>(horizon), entries, {year, month, day, hour}, edition, script,
              count_of(count));
  const Casting& c = details.casting;
  const double head[] = {static_cast<double>(c.outcome),
                         static_cast<double>(c.strokes),
                         static_cast<double>(c.lunar.month),
                         static_cast<double>(c.lunar.day),
                         static_cast<double>(c.double_hour),
                         c.next_day ? 1.0 : 0.0,
                         static_cast<double>(c.stepped.month),
                         static_cast<double>(c.stepped.day),
                         static_cast<double>(c.base_terms.count),
                         static_cast<double>(c.base_terms.values[0]),
                         static_cast<double>(c.base_terms.values[1]),
                         static_cast<double>(c.base_terms.values[2]),
                         static_cast<double>(c.base_terms.values[3]),
                         static_cast<double>(c.base),
                         static_cast<double>(c.added),
                         static_cast<double>(c.code.upper),
                         static_cast<double>(c.code.lower),
                         static_cast<double>(c.code.line),
                         static_cast<double>(c.month_in_doubt),
                         static_cast<double>(c.ti_yong.ti),
                         static_cast<double>(c.ti_yong.yong),
                         static_cast<double>(c.ti_yong.relation),
                         static_cast<double>(details.characters.size()),
                         details.more_characters ? 1.0 : 0.0,
                         details.some_uncounted ? 1.0 : 0.0,
                         details.some_counted_in_traditional ? 1.0 : 0.0};
  static_assert(sizeof head / sizeof head[0] == kHeadNumbers);
  std::copy(std::begin(head), std::end(head), numbers);

  put(c.text);
  std::optional<SolarDetails> sun;
  if (solar)
    sun = SolarDetails{static_cast<std::int64_t>(std::floor(unix_seconds)), longitude, t[6]};
  if (c.outcome == Outcome::reading) {
    // The names the card's line of what the forecast covers takes.
    put(edition.ganzhi());
    put(edition.month_name(c.lunar.month, script));
    put(shichen_name(c.double_hour, script));
    for (const std::u16string& line : details_lines(details, static_cast<Horizon>(horizon), edition,
                                                    script, count_of(count), t[5], sun))
      put(line);
  } else if (c.outcome == Outcome::outside_span && sun) {
    put(solar_time_line(*sun, script));
  }
  return 1;
}

// The input, a listed place's simplified name or nothing, with `longitude` as the details and the
// notes name them: "乌鲁木齐，东经87.6°", "西经74°".
void qw_place_text(double longitude, int script_number) {
  output.clear();
  if (!(longitude >= -180 && longitude <= 180)) return;
  put(place_text(input, longitude, script_of(script_number)));
}

// An edition: numbers its year (the nearest one outside 1901–2099) and its 正月初一; text its
// year's stem and branch.
void qw_edition(int year) {
  const Edition edition(year);
  const GregorianDate first = edition.first_day();
  numbers[0] = edition.year();
  numbers[1] = first.year;
  numbers[2] = first.month;
  numbers[3] = first.day;
  output.clear();
  put(edition.ganzhi());
}

// The true solar time at a longitude: numbers the solar date and time (six), Beijing's (six), the
// longitude's difference and the equation of time in seconds.
void qw_true_solar_time(double unix_seconds, double longitude) {
  const SolarTime t =
      true_solar_time(static_cast<std::int64_t>(std::floor(unix_seconds)), longitude);
  const DateTime* times[] = {&t.solar, &t.beijing};
  for (int i = 0; i < 2; ++i) {
    const DateTime& d = *times[i];
    const int values[] = {d.year, d.month, d.day, d.hour, d.minute, d.second};
    std::copy(std::begin(values), std::end(values), numbers + 6 * i);
  }
  numbers[12] = static_cast<double>(t.longitude_seconds);
  numbers[13] = static_cast<double>(t.equation_seconds);
}

// The input read as a longitude: 1 in numbers[0] and the degrees in numbers[1], or 0.
void qw_read_longitude() {
  const auto longitude = read_longitude(input);
  numbers[0] = longitude ? 1 : 0;
  numbers[1] = longitude.value_or(0);
}

// The index in the list of the place the input names, or -1.
int qw_find_place() {
  const Place* place = find_place(input);
  return place ? static_cast<int>(place - places().data()) : -1;
}

int qw_place_count() { return static_cast<int>(places().size()); }

// Whether the place at `index` goes by a name that holds the input, as the list is filtered.
int qw_place_matches(int index) {
  if (index < 0 || index >= qw_place_count()) return 0;
  return place_matches(places()[static_cast<std::size_t>(index)], input) ? 1 : 0;
}

// A place of the list: texts its names (simplified, traditional, English, pinyin); numbers its
// longitude and latitude.
void qw_place(int index) {
  output.clear();
  if (index < 0 || index >= qw_place_count()) return;
  const Place& p = places()[static_cast<std::size_t>(index)];
  for (std::u16string_view name : {p.name, p.traditional, p.english, p.pinyin}) put(name);
  numbers[0] = p.longitude;
  numbers[1] = p.latitude;
}

// The drawing of a code (upper, lower, line): in numbers the six lines from the bottom of the cast,
// the nuclear and the changed hexagram (1 for yang), then the moving line and whether 体 is the
// upper trigram; in the output their three names and the drawing told in words.
void qw_figures(int upper, int lower, int line, int script_number) {
  const Script script = script_of(script_number);
  const GuaCode code{upper, lower, line};
  const Figures f = guaxiang(code);
  output.clear();
  int at = 0;
  for (const DrawnHexagram* d : {&f.cast, &f.nuclear, &f.changed}) {
    for (bool yang : d->yang) numbers[at++] = yang ? 1 : 0;
    put(hexagram_name(*d->hexagram, script));
  }
  numbers[at++] = f.moving_line;
  numbers[at] = f.ti_above ? 1 : 0;
  put(figures_text(code, script));
}

}  // extern "C"
