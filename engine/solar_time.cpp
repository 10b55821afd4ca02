// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// True solar time: the built-in places, a longitude read from text, the equation of time and the
// local true solar date and time at a longitude.
#include <array>
#include <cassert>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>

#include "engine/engine.h"
#include "engine/places_table.h"

namespace qingwu {
namespace detail {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kBeijingOffset = 8 * 3600;

// The civil (proleptic Gregorian) date of a day counted from 1970-01-01, by eras of 400 years so
// that days before 1970 need no special case.
constexpr DateTime civil_from_days(std::int64_t days) {
  days += 719468;  // from 0000-03-01, so that the leap day ends each year
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t day_of_era = days - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
  DateTime date;
  date.day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  date.month =
      static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  date.year = static_cast<int>(year_of_era + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

constexpr DateTime date_time_of(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  DateTime moment = civil_from_days(days);
  moment.hour = static_cast<int>(rest / 3600);
  moment.minute = static_cast<int>(rest / 60 % 60);
  moment.second = static_cast<int>(rest % 60);
  return moment;
}
static_assert(date_time_of(0) == DateTime{1970, 1, 1, 0, 0, 0});
static_assert(date_time_of(-1) == DateTime{1969, 12, 31, 23, 59, 59});
static_assert(date_time_of(951782400) == DateTime{2000, 2, 29, 0, 0, 0});

// Blanks around a name: space, tab and the ideographic space.
constexpr bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

constexpr std::u16string_view trimmed(std::u16string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds a Latin name as it is compared, unit by unit into `put`: ASCII lower case, without the
// spaces, hyphens and apostrophes a name may be written with or without ("Xi'an", "Xi’an",
// "New York", "Wu-lu-mu-qi").
template <typename Put>
constexpr void fold_latin(std::u16string_view name, Put put) {
  for (char16_t c : name) {
    if (c == u' ' || c == u'-' || c == u'\'' || c == u'\u2019' || c == u'\u3000') continue;
    put(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c);
  }
}

std::u16string latin_key(std::u16string_view name) {
  std::u16string key;
  fold_latin(name, [&](char16_t c) { key += c; });
  return key;
}

// A listed place's Latin name folded once, when the program is compiled. A longer name than it
// holds stops the compilation, where the folding writes past its end.
struct LatinKey {
  std::array<char16_t, 32> units{};
  std::size_t size = 0;
  constexpr std::u16string_view view() const { return {units.data(), size}; }
};

constexpr LatinKey folded(std::u16string_view name) {
  LatinKey key;
  fold_latin(name, [&](char16_t c) { key.units[key.size++] = c; });
  return key;
}

struct PlaceKeys {
  LatinKey english;
  LatinKey pinyin;  // empty outside China
};

constexpr std::array<PlaceKeys, kPlaces.size()> kPlaceKeys = [] {
  std::array<PlaceKeys, kPlaces.size()> keys{};
  for (std::size_t i = 0; i < kPlaces.size(); ++i)
    keys[i] = {folded(kPlaces[i].english), folded(kPlaces[i].pinyin)};
  return keys;
}();
static_assert(kPlaceKeys[0].english.view() == u"beijing");

// Reads a longitude's text left to right: full-width forms are read as their ASCII ones, blanks
// between the parts are skipped.
class LongitudeReader {
 public:
  explicit LongitudeReader(std::u16string_view text) {
    for (char16_t c : text) {
      if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);
      if (c == u'\u3000' || c == u'\t') c = u' ';
      text_ += c;
    }
  }

  std::optional<double> read() {
    int hemisphere = 0;  // +1 east, -1 west, 0 not said
    bool negative = false;
    bool sign = false;  // a sign and a hemisphere together are refused: "-74 W" is in doubt
    skip_blanks();
    if (take(u"东经") || take(u"東經") || take(u"E") || take(u"e")) {
      hemisphere = 1;
    } else if (take(u"西经") || take(u"西經") || take(u"W") || take(u"w")) {
      hemisphere = -1;
    } else if (take(u"-") || take(u"\u2212")) {
      negative = sign = true;
    } else {
      sign = take(u"+");
    }
    skip_blanks();
    const std::optional<double> degrees = read_angle();
    if (!degrees) return std::nullopt;
    skip_blanks();
    if (hemisphere == 0 && !sign) {
      if (take(u"E") || take(u"e")) {
        hemisphere = 1;
      } else if (take(u"W") || take(u"w")) {
        hemisphere = -1;
      }
      skip_blanks();
    }
    if (position_ != text_.size() || *degrees > 180) return std::nullopt;
    return negative || hemisphere < 0 ? -*degrees : *degrees;
  }

 private:
  // Degrees as a decimal, or as degrees, minutes and seconds: 87°37′12″, 87°37'12", 87度37分,
  // 87:37:12. Only the last part given may have a fraction.
  std::optional<double> read_angle() {
    bool fraction = false;
    const std::optional<double> degrees = read_number(fraction);
    if (!degrees) return std::nullopt;
    skip_blanks();
    const bool colon = take(u":");
    if (!colon && !take(u"°") && !take(u"º") && !take(u"度")) return degrees;
    if (fraction) return colon ? std::nullopt : degrees;
    skip_blanks();
    double minutes = 0;
    double seconds = 0;
    if (const std::optional<double> m = read_number(fraction)) {
      minutes = *m;
      skip_blanks();
      const bool minute_marked = colon ? take(u":") : take_minute_mark();
      skip_blanks();
      // Seconds only after a marked minute: "87°37 12" is in doubt.
      if (!fraction && minute_marked) {
        if (const std::optional<double> s = read_number(fraction)) {
          seconds = *s;
          skip_blanks();
          if (!colon) take_second_mark();
        } else if (colon && minute_marked) {
          return std::nullopt;  // "87:37:" is cut short
        }
      }
    } else if (colon) {
      return std::nullopt;  // "87:" names no minutes
    }
    if (minutes >= 60 || seconds >= 60) return std::nullopt;
    return *degrees + minutes / 60 + seconds / 3600;
  }

  // Digits, with a decimal point and perhaps more digits: "87", "087", "87.6", "87.".
  std::optional<double> read_number(bool& fraction) {
    const std::size_t start = position_;
    double value = 0;
    while (position_ < text_.size() && is_digit(text_[position_]))
      value = value * 10 + (text_[position_++] - u'0');
    if (position_ == start || position_ - start > 3) {
      position_ = start;
      return std::nullopt;
    }
    fraction = false;
    if (position_ < text_.size() && text_[position_] == u'.') {
      ++position_;
      fraction = true;
      double scale = 0.1;
      for (; position_ < text_.size() && is_digit(text_[position_]); scale /= 10)
        value += scale * (text_[position_++] - u'0');
    }
    return value;
  }

  bool take_minute_mark() { return take(u"′") || take(u"'") || take(u"’") || take(u"分"); }
  void take_second_mark() {
    static_cast<void>(take(u"″") || take(u"\"") || take(u"''") || take(u"′′") || take(u"”") ||
                      take(u"秒"));
  }

  static bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

  bool take(std::u16string_view word) {
    if (std::u16string_view(text_).substr(position_).starts_with(word)) {
      position_ += word.size();
      return true;
    }
    return false;
  }

  void skip_blanks() {
    while (position_ < text_.size() && text_[position_] == u' ') ++position_;
  }

  std::u16string text_;
  std::size_t position_ = 0;
};

}  // namespace detail

std::span<const Place> places() { return detail::kPlaces; }

const Place* find_place(std::u16string_view name) {
  name = detail::trimmed(name);
  for (const Place& place : detail::kPlaces)
    if (name == place.name || name == place.traditional) return &place;
  const std::u16string key = detail::latin_key(name);
  if (key.empty()) return nullptr;
  for (std::size_t i = 0; i < detail::kPlaces.size(); ++i) {
    const detail::PlaceKeys& keys = detail::kPlaceKeys[i];
    if (key == keys.english.view() || key == keys.pinyin.view()) return &detail::kPlaces[i];
  }
  return nullptr;
}

bool place_matches(const Place& place, std::u16string_view typed) {
  typed = detail::trimmed(typed);
  if (typed.empty()) return true;
  if (place.name.find(typed) != std::u16string_view::npos ||
      place.traditional.find(typed) != std::u16string_view::npos)
    return true;
  const std::u16string key = detail::latin_key(typed);
  if (key.empty()) return false;
  const auto holds = [&](std::u16string_view name) { return name.find(key) != name.npos; };
  // A listed place's names were folded when the program was compiled; another is folded here.
  const std::span<const Place> listed = detail::kPlaces;
  const std::less<const Place*> before;
  if (!before(&place, listed.data()) && before(&place, listed.data() + listed.size())) {
    const detail::PlaceKeys& keys =
        detail::kPlaceKeys[static_cast<std::size_t>(&place - listed.data())];
    return holds(keys.english.view()) || holds(keys.pinyin.view());
  }
  return holds(detail::latin_key(place.english)) || holds(detail::latin_key(place.pinyin));
}

std::optional<double> read_longitude(std::u16string_view text) {
  return detail::LongitudeReader(text).read();
}

double equation_of_time(std::int64_t unix_seconds) {
  // Meeus, Astronomical Algorithms, ch. 25 and 28, as NOAA's solar calculator computes it; the
  // time argument is universal time, whose lag behind dynamical time moves the result by far
  // less than a second.
  constexpr double kDegree = std::numbers::pi / 180;
  const double julian_day = static_cast<double>(unix_seconds) / 86400.0 + 2440587.5;
  const double t = (julian_day - 2451545.0) / 36525.0;  // Julian centuries from J2000.0
  const double mean_longitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double mean_anomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double mean_obliquity =
      23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
  const double node = 125.04 - 1934.136 * t;  // the Moon's ascending node, for the nutation
  const double obliquity = mean_obliquity + 0.00256 * std::cos(node * kDegree);
  const double y = std::pow(std::tan(obliquity * kDegree / 2), 2);
  const double l0 = mean_longitude * kDegree;
  const double m = mean_anomaly * kDegree;
  const double e = eccentricity;
  const double radians = y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                         4 * e * y * std::sin(m) * std::cos(2 * l0) -
                         0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
  return radians / kDegree * 240.0;  // 360° a day: 240 seconds a degree
}

SolarTime true_solar_time(std::int64_t unix_seconds, double longitude) {
  // Out of this range the seconds below would not fit their integer: undefined, not wrong.
  assert(longitude >= -180 && longitude <= 180);  // false for NaN too
  const double equation = equation_of_time(unix_seconds);
  const double offset = (longitude - 120.0) * 240.0;
  SolarTime result;
  result.beijing = detail::date_time_of(unix_seconds + detail::kBeijingOffset);
  // The offsets summed exactly before the one floor, so that the parts' roundings do not add up.
  result.solar = detail::date_time_of(unix_seconds + detail::kBeijingOffset +
                                      static_cast<std::int64_t>(std::floor(offset + equation)));
  result.longitude_seconds = std::llround(offset);
  result.equation_seconds = std::llround(equation);
  return result;
}

}  // namespace qingwu
