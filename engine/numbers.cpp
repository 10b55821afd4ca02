// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the birth fields as numbers: the leading number and the whole number of a text.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/detail.h"
#include "engine/engine.h"

namespace qingwu {
namespace detail {
namespace {

bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

// The digit value of an ASCII or full-width digit, or -1.
int digit_value(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'０' && c <= u'９') return c - u'０';
  return -1;
}

bool is_point(char16_t c) { return c == u'.' || c == u'．'; }

struct Scan {
  Decimal value;
  std::size_t end = 0;  // one past the last code unit of the number
};

std::size_t skip_digits(std::u16string_view text, std::size_t pos) {
  while (pos < text.size() && digit_value(text[pos]) >= 0) ++pos;
  return pos;
}

// The longest number that starts at `pos`, if one does.
std::optional<Scan> scan_number(std::u16string_view text, std::size_t pos) {
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  const std::size_t integer_end = skip_digits(text, pos);
  const std::u16string_view integer = text.substr(pos, integer_end - pos);
  std::u16string_view fraction;
  pos = integer_end;
  if (pos < text.size() && is_point(text[pos])) {
    const std::size_t fraction_end = skip_digits(text, pos + 1);
    // "12." is a number; a lone point is not, and then the point is not part of the number.
    if (!integer.empty() || fraction_end > pos + 1) {
      fraction = text.substr(pos + 1, fraction_end - pos - 1);
      pos = fraction_end;
    }
  }
  if (integer.empty() && pos == integer_end) return std::nullopt;
  return Scan{Decimal(negative, integer, fraction), pos};
}

}  // namespace

std::size_t skip_blanks(std::u16string_view text, std::size_t pos) {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  return pos;
}

bool is_blank_text(std::u16string_view text) { return skip_blanks(text, 0) == text.size(); }

}  // namespace detail

Decimal::Decimal(bool negative, std::u16string_view integer_digits,
                 std::u16string_view fraction_digits)
    : integer_(integer_digits), fraction_(fraction_digits) {
  while (!integer_.empty() && detail::digit_value(integer_.front()) == 0) integer_.remove_prefix(1);
  while (!fraction_.empty() && detail::digit_value(fraction_.back()) == 0)
    fraction_.remove_suffix(1);
  negative_ = negative && !is_zero();  // -0 is 0
  if (integer_.size() < 20)
    for (char16_t c : integer_)
      magnitude_ = magnitude_ * 10 + static_cast<std::uint64_t>(detail::digit_value(c));
}

std::strong_ordering Decimal::compare(std::int64_t whole) const {
  const bool whole_negative = whole < 0;
  if (negative_ != whole_negative)
    return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Same sign: compare magnitudes, then flip for negatives. Twenty digits or more exceed any
  // 64-bit magnitude; nineteen or fewer fit in an unsigned 64-bit number.
  const std::uint64_t other =
      whole_negative ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
  std::strong_ordering magnitude = std::strong_ordering::greater;
  if (integer_.size() < 20) {
    magnitude = magnitude_ <=> other;
    if (magnitude == 0 && !fraction_.empty()) magnitude = std::strong_ordering::greater;
  }
  if (!negative_) return magnitude;
  return 0 <=> magnitude;
}

std::string Decimal::text() const {
  std::string out = negative_ ? "-" : "";
  for (char16_t c : integer_) out += static_cast<char>('0' + detail::digit_value(c));
  if (integer_.empty()) out += '0';
  if (!fraction_.empty()) out += '.';
  for (char16_t c : fraction_) out += static_cast<char>('0' + detail::digit_value(c));
  return out;
}

Decimal leading_number(std::u16string_view text) { return read_field(text).leading; }

std::optional<Decimal> whole_number(std::u16string_view text) { return read_field(text).whole; }

FieldNumbers read_field(std::u16string_view text) {
  const auto scan = detail::scan_number(text, detail::skip_blanks(text, 0));
  if (!scan) return {};
  const bool alone = detail::skip_blanks(text, scan->end) == text.size();
  return {scan->value, alone ? std::optional<Decimal>(scan->value) : std::nullopt};
}

}  // namespace qingwu
