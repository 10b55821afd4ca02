// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the stroke sum, against the plain scan of the 26 group strings in order, of one
// whole forecast command, and of a forecast and its details for a mis-pasted long name.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "strokes/stroke_groups.h"
#include "strokes/strokes.h"

namespace {

// The plain method the table's shape suggests: search the groups from 1 up for each code unit.
std::int64_t scan_groups(std::u16string_view name) {
  std::int64_t sum = 0;
  for (char16_t unit : name) {
    for (std::size_t g = 0; g < qingwu::detail::kStrokeGroups.size(); ++g) {
      if (qingwu::detail::kStrokeGroups[g].find(unit) != std::u16string_view::npos) {
        sum += static_cast<std::int64_t>(g + 1);
        break;
      }
    }
  }
  return sum;
}

// A name of 1,000 code units that touches every group, with a few units outside the table.
std::u16string sample_name() {
  std::u16string name;
  for (std::size_t i = 0; name.size() < 1000; ++i) {
    const auto group = qingwu::detail::kStrokeGroups[i % 26];
    name += group[(i * 7919) % group.size()];
    if (i % 10 == 0) name += u'A';
  }
  name.resize(1000);
  return name;
}

void BM_StrokeSumTable(benchmark::State& state) {
  const std::u16string name = sample_name();
  for (auto _ : state) benchmark::DoNotOptimize(qingwu::xmbihua(name));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(name.size()));
}
BENCHMARK(BM_StrokeSumTable);

void BM_StrokeSumGroupScan(benchmark::State& state) {
  const std::u16string name = sample_name();
  if (scan_groups(name) != qingwu::xmbihua(name)) state.SkipWithError("the two methods disagree");
  for (auto _ : state) benchmark::DoNotOptimize(scan_groups(name));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(name.size()));
}
BENCHMARK(BM_StrokeSumGroupScan);

void BM_ForecastToday(benchmark::State& state) {
  const qingwu::EntryFields entries{u"王小明", u"1990", u"6", u"15", u"9", qingwu::Gender::male};
  const qingwu::Moment now{2009, 6, 10, 14};
  for (auto _ : state) benchmark::DoNotOptimize(qingwu::liuri(entries, now));
}
BENCHMARK(BM_ForecastToday);

// The same in traditional characters: 張 is found among Taiwan's standard counts.
void BM_ForecastTodayTraditional(benchmark::State& state) {
  const qingwu::EntryFields entries{u"張小明", u"1990", u"6", u"15", u"9", qingwu::Gender::male};
  const qingwu::Moment now{2009, 6, 10, 14};
  for (auto _ : state)
    benchmark::DoNotOptimize(qingwu::forecast(qingwu::Horizon::day, entries, now, qingwu::Edition(),
                                              qingwu::Script::traditional));
}
BENCHMARK(BM_ForecastTodayTraditional);

// By the 康熙 count: 陳 is found in the 康熙 table.
void BM_ForecastTodayKangxi(benchmark::State& state) {
  const qingwu::EntryFields entries{u"陳小明", u"1990", u"6", u"15", u"9", qingwu::Gender::male};
  const qingwu::Moment now{2009, 6, 10, 14};
  for (auto _ : state)
    benchmark::DoNotOptimize(qingwu::forecast(qingwu::Horizon::day, entries, now, qingwu::Edition(),
                                              qingwu::Script::traditional,
                                              qingwu::StrokeCount::kangxi));
}
BENCHMARK(BM_ForecastTodayKangxi);

// By the 康熙 count in simplified characters: 魏静, 静 counted as 靜.
void BM_ForecastTodayKangxiSimplified(benchmark::State& state) {
  const qingwu::EntryFields entries{u"魏静", u"1990", u"6", u"15", u"9", qingwu::Gender::female};
  const qingwu::Moment now{2009, 6, 10, 14};
  for (auto _ : state)
    benchmark::DoNotOptimize(qingwu::forecast(qingwu::Horizon::day, entries, now, qingwu::Edition(),
                                              qingwu::Script::simplified,
                                              qingwu::StrokeCount::kangxi));
}
BENCHMARK(BM_ForecastTodayKangxiSimplified);

// A mis-pasted page of a million characters: the details cost about what the forecast does.
const qingwu::EntryFields& long_paste() {
  static const qingwu::EntryFields entries{
      std::u16string(1'000'000, u'王'), u"1990", u"6", u"15", u"9", qingwu::Gender::male};
  return entries;
}

void BM_ForecastLongPaste(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qingwu::forecast(qingwu::Horizon::day, long_paste(), qingwu::Moment{2009, 6, 10, 14}));
}
BENCHMARK(BM_ForecastLongPaste)->Unit(benchmark::kMillisecond);

void BM_ExplainLongPaste(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qingwu::explain(qingwu::Horizon::day, long_paste(), qingwu::Moment{2009, 6, 10, 14}));
}
BENCHMARK(BM_ExplainLongPaste)->Unit(benchmark::kMillisecond);

}  // namespace
