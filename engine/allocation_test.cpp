// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole forecast needs no heap: this executable counts every global allocation while one runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "engine/engine.h"
#include "engine/test_names.h"

namespace {

std::size_t allocations = 0;
std::size_t allocated_bytes = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  allocated_bytes += size;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace qingwu {
namespace {

// Each case named by what it is: a_reading_at_23_00.
constexpr auto what_name = [](const auto& info) {
  return test_names::of_text(std::string_view(info.param.what));
};

struct Case {
  const char* what;
  EntryFields entries;
  Moment now;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class NoAllocation : public testing::TestWithParam<Case> {};

TEST_P(NoAllocation, InAnyForecast) {
  const auto& c = GetParam();
  for (auto script : {Script::simplified, Script::traditional})
    for (auto count : {StrokeCount::standard, StrokeCount::kangxi})
      for (auto horizon : {Horizon::year, Horizon::month, Horizon::day, Horizon::double_hour}) {
        const std::size_t before = allocations;
        const std::u16string_view text =
            forecast(horizon, c.entries, c.now, Edition(c.now.year), script, count);
        EXPECT_EQ(allocations, before);
        EXPECT_FALSE(text.empty());
      }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NoAllocation,
    testing::Values(
        Case{"a reading", {u"王小明", u"1990", u"6", u"15", u"9", Gender::male}, {2009, 6, 10, 14}},
        Case{"a reading at 23:00",
             {u"王小明", u"1990", u"6", u"15", u"9", Gender::male},
             {2026, 12, 31, 23}},
        Case{"an exact fraction",
             {u"王小明", u"2010.00000000000000000000001", u"６", u"15", u"23.999999999999999999",
              Gender::male},
             {2009, 6, 10, 14}},
        Case{"a name in traditional characters",
             {u"張曉明\U00020000", u"1990", u"6", u"15", u"9", Gender::male},
             {2009, 6, 10, 14}},
        Case{"a check message", {u"", u"abc", u"13", u"", u"0", Gender::none}, {2009, 6, 10, 14}},
        Case{"the coverage message",
             {u"王小明", u"1990", u"6", u"15", u"9", Gender::female},
             {2008, 6, 10, 14}}),
    what_name);

// The details of a cast keep what the tooltip shows of the name, whatever its length.
TEST(BoundedDetails, ALongPasteKeepsNoMoreThanIsShown) {
  const EntryFields entries{
      std::u16string(1'000'000, u'王'), u"1990", u"6", u"15", u"9", Gender::male};
  const std::size_t before = allocated_bytes;
  const ForecastDetails details = explain(Horizon::day, entries, {2009, 6, 10, 14});
  EXPECT_LE(allocated_bytes - before, kShownCharacters * sizeof(CharacterStrokes));
  EXPECT_EQ(details.characters.size(), kShownCharacters);
}

}  // namespace
}  // namespace qingwu
