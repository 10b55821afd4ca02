// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the engine tests' parameterized cases, made from what each case holds, in the letters,
// digits and '_' GoogleTest takes: ctest lists every case by its name, and `ctest -R` finds it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qingwu::test_names {

// A code point as a name: U5F35, U0020.
inline std::string of_code_point(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U%04X", static_cast<unsigned>(c));
  return name;
}

// A text as a name: ASCII letters and digits as they are, any other character as its code point
// (U897F), one '_' between those: "西经74" is U897F_U7ECF_74, "87.6E" is 87_6E. Nothing written
// gives "empty".
inline std::string of_text(std::u16string_view text) {
  std::string name;
  bool apart = false;  // a '_' is owed before what comes next
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    const bool alphanumeric =
        (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (alphanumeric) {
      if (apart && !name.empty()) name += '_';
      name += static_cast<char>(c);
      apart = false;
    } else if (c < 0x80) {
      apart = true;
    } else {
      if (!name.empty()) name += '_';
      name += of_code_point(c);
      apart = true;
    }
  }
  return name.empty() ? "empty" : name;
}

// The same for a description in UTF-8, as the cases' `what` is written.
inline std::string of_text(std::string_view text) {
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (c >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(c);
    }
  }
  return of_text(std::u16string_view(units));
}

// A date as a name: 2009_06_10, or without its year 06_10.
inline std::string of_date(int year, int month, int day) {
  char name[32];
  std::snprintf(name, sizeof name, "%d_%02d_%02d", year, month, day);
  return name;
}
inline std::string of_date(int month, int day) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d_%02d", month, day);
  return name;
}

}  // namespace qingwu::test_names
