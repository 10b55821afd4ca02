// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program answers for the entries and the moment the web check gives the page:
// the web check holds every answer of the page, and how it was cast, against this program's.
//
//   qingwu_web_reference HORIZON EDITION SCRIPT STROKES GENDER MOMENT < ENTRIES
//
// HORIZON 0..3 (year, month, day, double-hour); EDITION a year; SCRIPT 0 (简体) or 1 (繁體);
// STROKES 0 (the standard count) or 1 (the 康熙字典's); GENDER 0 (none), 1 (男) or 2 (女); MOMENT
// either Y-M-D-H, the clock's local date and hour, or
// @UNIX_SECONDS@PLACE, the true solar time at a listed place or a longitude. ENTRIES, on the
// standard input, are five lines (name, birth year, month, day, hour) and PLACE is one text, each
// as hexadecimal UTF-16 code units, four digits each, so that a lone surrogate or a page of text
// comes through as typed. It prints the answer in UTF-8, then a line with the stroke sum and the
// code cast ("strokes 15 code 686"), or "strokes - code -" when there is no reading, then the lines
// of the result's tooltip as the windows write them in that script (ui/cast_details.cpp, and
// ui/solar_time.cpp's line for a place), one a line.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "ui/cast_details.h"
#include "ui/solar_time.h"
#include "ui/text.h"
#include "ui/translations.h"

namespace {

using namespace qingwu;
using namespace qingwu::ui;

[[noreturn]] void usage(const char* why) {
  std::fprintf(stderr, "qingwu_web_reference: %s\n", why);
  std::exit(2);
}

std::u16string from_hex(std::string_view hex) {
  if (hex.size() % 4 != 0) usage("an entry's hexadecimal is not in groups of four");
  std::u16string text;
  for (std::size_t i = 0; i < hex.size(); i += 4) {
    const std::string unit(hex.substr(i, 4));
    char* end = nullptr;
    const unsigned long value = std::strtoul(unit.c_str(), &end, 16);
    if (end != unit.c_str() + 4) usage("an entry's hexadecimal has a character that is no digit");
    text.push_back(static_cast<char16_t>(value));
  }
  return text;
}

// Only the engine's own texts are printed, and they hold no lone surrogate.
std::string utf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The moment a forecast reads, and for a place the line that tells how its hour came about.
struct Reading {
  Moment moment;
  QString solar_line;
};

Reading moment_of(const char* text) {
  Moment m;
  long long unix_seconds = 0;
  int read = 0;
  if (std::sscanf(text, "@%lld@%n", &unix_seconds, &read) == 1 && read > 0) {
    const std::u16string where = from_hex(text + read);
    SolarPlace place;
    if (const Place* listed = find_place(where))
      place = solar_place(*listed);
    else if (const auto degrees = read_longitude(where))
      place = SolarPlace{{}, *degrees};
    else
      usage("the moment's place is neither listed nor a longitude");
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(unix_seconds);
    return {moment_at(clock, place), solar_time_line(clock, place)};
  }
  if (std::sscanf(text, "%d-%d-%d-%d", &m.year, &m.month, &m.day, &m.hour) != 4)
    usage("the moment is neither Y-M-D-H nor @UNIX_SECONDS@LONGITUDE");
  return {m, {}};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 7)
    usage("six arguments: HORIZON EDITION SCRIPT STROKES GENDER MOMENT; the entries on stdin");
  const int horizon = std::atoi(argv[1]);
  if (horizon < 0 || horizon > 3) usage("HORIZON is 0 to 3");
  const Edition edition(std::atoi(argv[2]));
  const Script script = std::atoi(argv[3]) == 1 ? Script::traditional : Script::simplified;
  use_script(script);
  const StrokeCount count = std::atoi(argv[4]) == 1 ? StrokeCount::kangxi : StrokeCount::standard;
  const int gender = std::atoi(argv[5]);
  std::u16string fields[5];
  for (std::u16string& field : fields) {
    std::string line;
    if (!std::getline(std::cin, line)) usage("five lines of entries on the standard input");
    field = from_hex(line);
  }
  const EntryFields entries{
      fields[0], fields[1],
      fields[2], fields[3],
      fields[4], gender == 1 ? Gender::male : gender == 2 ? Gender::female : Gender::none};
  const Reading reading = moment_of(argv[6]);
  const Moment moment = reading.moment;
  const ForecastDetails details =
      explain(static_cast<Horizon>(horizon), entries, moment, edition, script, count);
  const std::u16string_view answer =
      forecast(static_cast<Horizon>(horizon), entries, moment, edition, script, count);
  std::printf("%s\n", utf8(answer).c_str());
  if (details.casting.outcome == Outcome::reading)
    std::printf("strokes %lld code %d\n", static_cast<long long>(details.casting.strokes),
                details.casting.code.number());
  else
    std::printf("strokes - code -\n");
  // As the main window tells it: the clock's year (the place's, by its true solar time).
  QString told =
      cast_details(details, static_cast<Horizon>(horizon), edition, moment.year, script, count);
  if (!reading.solar_line.isEmpty() && !told.isEmpty()) told += u'\n' + reading.solar_line;
  std::printf("%s\n", told.toStdString().c_str());
  return 0;
}
