// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the two number readings against a plain reference reading of the same grammar: after
// blanks, the longest prefix that is a number (leading), or the whole trimmed text (whole).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace {

// One ASCII character per code unit: full-width digits and point become ASCII, blanks become a
// space, anything else that cannot be part of a number becomes '#'.
std::string normalise(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9')
      out += static_cast<char>(c);
    else if (c >= u'０' && c <= u'９')
      out += static_cast<char>('0' + (c - u'０'));
    else if (c == u'.' || c == u'．')
      out += '.';
    else if (c == u'+' || c == u'-')
      out += static_cast<char>(c);
    else if (c == u' ' || c == u'\t' || c == u'\u3000')
      out += ' ';
    else
      out += '#';
  }
  return out;
}

// Whether s is exactly: optional sign, digits with an optional point and digits, or point and
// digits.
bool is_number(const std::string& s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  const std::string body = s.substr(i);
  const auto point = body.find('.');
  const std::string before = body.substr(0, point);
  const std::string after = point == std::string::npos ? "" : body.substr(point + 1);
  auto all_digits = [](const std::string& t) {
    return t.find_first_not_of("0123456789") == std::string::npos;
  };
  return all_digits(before) && all_digits(after) && !(before.empty() && after.empty());
}

// The canonical form of a number that is_number accepts.
std::string canonical(const std::string& s) {
  const bool negative = s[0] == '-';
  std::string body = (s[0] == '+' || s[0] == '-') ? s.substr(1) : s;
  const auto point = body.find('.');
  std::string integer = body.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : body.substr(point + 1);
  while (!integer.empty() && integer[0] == '0') integer.erase(0, 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const bool zero = integer.empty() && fraction.empty();
  return (negative && !zero ? "-" : "") + (integer.empty() ? "0" : integer) +
         (fraction.empty() ? "" : "." + fraction);
}

std::string reference_leading(const std::string& s) {
  const std::size_t start =
      s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' ');
  std::size_t run = start;
  while (run < s.size() && std::string("0123456789.+-").find(s[run]) != std::string::npos) ++run;
  for (std::size_t end = run; end > start; --end)
    if (is_number(s.substr(start, end - start))) return canonical(s.substr(start, end - start));
  return "0";
}

std::optional<std::string> reference_whole(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string trimmed = s.substr(first, s.find_last_not_of(' ') - first + 1);
  if (!is_number(trimmed)) return std::nullopt;
  return canonical(trimmed);
}

void fail(const char* what) {
  std::fprintf(stderr, "%s differs from the reference reading\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  const std::string plain = normalise(text);

  if (qingwu::leading_number(text).text() != reference_leading(plain)) fail("leading number");
  const auto whole = qingwu::whole_number(text);
  const auto expected = reference_whole(plain);
  if (whole.has_value() != expected.has_value() || (whole && whole->text() != *expected))
    fail("whole number");
  return 0;
}
