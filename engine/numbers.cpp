// Reading the birth fields as numbers: the leading number and the whole number of a text.
#include <algorithm>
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

// The longest number that starts at `pos`, if one does.
std::optional<Scan> scan_number(std::u16string_view text, std::size_t pos) {
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  std::string integer;
  std::string fraction;
  bool any_digit = false;
  while (pos < text.size() && digit_value(text[pos]) >= 0) {
    integer += static_cast<char>('0' + digit_value(text[pos++]));
    any_digit = true;
  }
  if (pos < text.size() && is_point(text[pos])) {
    std::size_t after = pos + 1;
    while (after < text.size() && digit_value(text[after]) >= 0)
      fraction += static_cast<char>('0' + digit_value(text[after++]));
    // "12." is a number; a lone point is not, and then the point is not part of the number.
    if (any_digit || !fraction.empty()) {
      pos = after;
      any_digit = true;
    }
  }
  if (!any_digit) return std::nullopt;
  return Scan{Decimal(negative, std::move(integer), std::move(fraction)), pos};
}

}  // namespace

std::size_t skip_blanks(std::u16string_view text, std::size_t pos) {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  return pos;
}

bool is_blank_text(std::u16string_view text) { return skip_blanks(text, 0) == text.size(); }

}  // namespace detail

Decimal::Decimal(bool negative, std::string integer_digits, std::string fraction_digits)
    : integer_(std::move(integer_digits)), fraction_(std::move(fraction_digits)) {
  integer_.erase(0, std::min(integer_.find_first_not_of('0'), integer_.size()));
  while (!fraction_.empty() && fraction_.back() == '0') fraction_.pop_back();
  negative_ = negative && !is_zero();  // -0 is 0
}

std::strong_ordering Decimal::compare(std::int64_t whole) const {
  const bool whole_negative = whole < 0;
  if (negative_ != whole_negative) return negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Same sign: compare magnitudes, then flip for negatives.
  std::string other = std::to_string(whole);
  if (whole_negative) other.erase(0, 1);
  if (other == "0") other.clear();
  std::strong_ordering magnitude = std::strong_ordering::equal;
  if (integer_.size() != other.size()) {
    magnitude = integer_.size() <=> other.size();
  } else if (integer_ != other) {
    magnitude = integer_ <=> other;
  } else if (!fraction_.empty()) {
    magnitude = std::strong_ordering::greater;
  }
  if (!negative_) return magnitude;
  return 0 <=> magnitude;
}

std::string Decimal::text() const {
  std::string out = negative_ ? "-" : "";
  out += integer_.empty() ? "0" : integer_;
  if (!fraction_.empty()) out += "." + fraction_;
  return out;
}

Decimal leading_number(std::u16string_view text) {
  auto scan = detail::scan_number(text, detail::skip_blanks(text, 0));
  return scan ? scan->value : Decimal();
}

std::optional<Decimal> whole_number(std::u16string_view text) {
  auto scan = detail::scan_number(text, detail::skip_blanks(text, 0));
  if (!scan || detail::skip_blanks(text, scan->end) != text.size()) return std::nullopt;
  return scan->value;
}

}  // namespace qingwu
