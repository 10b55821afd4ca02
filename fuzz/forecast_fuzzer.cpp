// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the four forecast commands: whatever is typed and whenever it is pressed, the answer is
// a reading, an entry-check message or the coverage message of the script in use, and its details
// agree with it.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "engine/engine.h"
#include "judgements/judgements.h"

namespace {

// Views of texts that live as long as the program: the readings' table and these literals.
// Hashing runs in the uninstrumented standard library, where a tree would compare code unit by
// code unit in instrumented code at every level.
using Answers = std::unordered_set<std::u16string_view>;

// The answers of each script: simplified, then traditional.
std::array<Answers, 2> allowed_answers() {
  std::array<Answers, 2> answers = {
      Answers{u"姓名不能为空，请完整填写！", u"出生年份不能为空，请完整填写！！",
              u"请正确填写出生年份！", u"出生月份不能为空，请完整填写！", u"请正确填写出生月份！",
              u"出生日期不能为空，请完整填写！", u"请正确填写出生日期！",
              u"出生时刻不能为空，请完整填写！", u"请正确填写出生时刻！", u"请选择性别!",
              qingwu::kCoverageMessage},
      Answers{u"姓名不能為空，請完整填寫！", u"出生年份不能為空，請完整填寫！！",
              u"請正確填寫出生年份！", u"出生月份不能為空，請完整填寫！", u"請正確填寫出生月份！",
              u"出生日期不能為空，請完整填寫！", u"請正確填寫出生日期！",
              u"出生時刻不能為空，請完整填寫！", u"請正確填寫出生時刻！", u"請選擇性別!",
              qingwu::coverage_message(qingwu::Script::traditional)}};
  for (int code = 111; code <= 886; ++code)
    if (!qingwu::yaoci(code).empty()) {
      answers[0].insert(qingwu::yaoci(code));
      answers[1].insert(qingwu::yaoci_traditional(code));
    }
  return answers;
}

// Characters that matter to the checks, drawn more often than the rest.
constexpr char16_t kLikely[] = u"0123456789.-+ \t\u3000０９．王一丁爨張\xD800\xDC00";
constexpr std::size_t kLikelyCount = std::size(kLikely) - 1;

// Any UTF-16, lone surrogates included; a few characters that matter to the checks are likelier.
std::u16string any_text(FuzzedDataProvider& in) {
  std::u16string text;
  const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 64);
  for (std::size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) {
    if (in.ConsumeBool())
      text += kLikely[in.ConsumeIntegralInRange<std::size_t>(0, kLikelyCount - 1)];
    else
      text += in.ConsumeIntegral<char16_t>();
  }
  return text;
}

// A number as it might be typed into a birth field: a blank or not, ASCII or full-width digits, a
// value a little either side of the field's bounds, perhaps a fraction. Free text seldom passes all
// ten checks; these make inputs that reach the calendar and the casting common.
std::u16string number_text(FuzzedDataProvider& in, int low, int high) {
  const bool full_width = in.ConsumeBool();
  const char16_t zero = full_width ? u'０' : u'0';
  std::u16string text;
  if (in.ConsumeBool()) text += full_width ? u'\u3000' : u' ';
  const int value = in.ConsumeIntegralInRange<int>(low - 2, high + 2);
  if (value < 0) text += u'-';
  for (char digit : std::to_string(value < 0 ? -value : value))
    text += static_cast<char16_t>(zero + (digit - '0'));
  if (in.ConsumeBool()) {
    text += full_width ? u'．' : u'.';
    text += static_cast<char16_t>(zero + in.ConsumeIntegralInRange<int>(0, 9));
  }
  return text;
}

// A run of 20,000 of each likely character, as a paste would give, built once: appending one is a
// plain copy, not a loop of single characters under the fuzzer's instrumentation.
const std::u16string& long_run(std::size_t which) {
  static const auto runs = [] {
    std::array<std::u16string, kLikelyCount> made;
    for (std::size_t i = 0; i < kLikelyCount; ++i) made[i].assign(20'000, kLikely[i]);
    return made;
  }();
  return runs[which % kLikelyCount];
}

// About one input in 1,024 gets a long run after one of its fields. The input's hash decides, not
// bytes read from it: the fuzzer keeps long inputs for the loop counts only they reach, and read
// bytes would let most of their mutants stay long, until nearly every run was a long one.
void now_and_then_a_long_paste(const std::uint8_t* data, std::size_t size,
                               qingwu::EntryFields& entries) {
  const std::size_t hash =
      std::hash<std::string_view>{}({reinterpret_cast<const char*>(data), size});
  if (hash % 1024 != 0) return;
  std::u16string* fields[] = {&entries.name, &entries.birth_year, &entries.birth_month,
                              &entries.birth_day, &entries.birth_hour};
  *fields[hash / 1024 % std::size(fields)] += long_run(hash / 8192);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::array<Answers, 2> allowed = allowed_answers();
  FuzzedDataProvider in(data, size);
  const bool traditional = in.ConsumeBool();
  const qingwu::Script script =
      traditional ? qingwu::Script::traditional : qingwu::Script::simplified;
  const Answers& answers = allowed[traditional ? 1 : 0];
  // Any edition, a year outside the table too (it takes the nearest), and a moment in or next to
  // the edition's year.
  const qingwu::Edition edition(in.ConsumeIntegralInRange<int>(1899, 2101));
  const qingwu::Moment now{in.ConsumeIntegralInRange<int>(edition.year() - 1, edition.year() + 1),
                           in.ConsumeIntegralInRange<int>(1, 12),
                           in.ConsumeIntegralInRange<int>(1, 31),
                           in.ConsumeIntegralInRange<int>(0, 23)};
  qingwu::EntryFields entries;
  entries.gender = static_cast<qingwu::Gender>(in.ConsumeIntegralInRange<int>(0, 2));
  entries.name = any_text(in);
  const std::tuple<std::u16string*, int, int> birth_fields[] = {{&entries.birth_year, 1889, 2010},
                                                                {&entries.birth_month, 1, 12},
                                                                {&entries.birth_day, 1, 31},
                                                                {&entries.birth_hour, 0, 24}};
  for (const auto& [field, low, high] : birth_fields)
    *field = in.ConsumeBool() ? number_text(in, low, high) : any_text(in);
  now_and_then_a_long_paste(data, size, entries);
  for (auto horizon : {qingwu::Horizon::year, qingwu::Horizon::month, qingwu::Horizon::day,
                       qingwu::Horizon::double_hour}) {
    const std::u16string_view answer = qingwu::forecast(horizon, entries, now, edition, script);
    if (!answers.contains(answer)) {
      std::fprintf(stderr, "an answer outside the allowed texts\n");
      std::abort();
    }
    // The details tell the same answer and keep no more of the name than they show.
    const qingwu::ForecastDetails details = qingwu::explain(horizon, entries, now, edition, script);
    if (details.casting.text != answer || details.characters.size() > qingwu::kShownCharacters ||
        (details.casting.outcome == qingwu::Outcome::reading) !=
            (details.casting.changed != nullptr)) {
      std::fprintf(stderr, "details that do not match the answer\n");
      std::abort();
    }
  }
  return 0;
}
