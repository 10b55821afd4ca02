// Fuzzes the four forecast commands: whatever is typed and whenever it is pressed, the answer is
// a reading, an entry-check message or the coverage message.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/engine.h"
#include "judgements/judgements.h"

namespace {

std::set<std::u16string> allowed_answers() {
  std::set<std::u16string> answers = {
      u"姓名不能为空，请完整填写！",     u"出生年份不能为空，请完整填写！！",
      u"请正确填写出生年份！",           u"出生月份不能为空，请完整填写！",
      u"请正确填写出生月份！",           u"出生日期不能为空，请完整填写！",
      u"请正确填写出生日期！",           u"出生时刻不能为空，请完整填写！",
      u"请正确填写出生时刻！",           u"请选择性别!",
      std::u16string(qingwu::kCoverageMessage)};
  for (int code = 111; code <= 886; ++code)
    if (!qingwu::yaoci(code).empty()) answers.emplace(qingwu::yaoci(code));
  return answers;
}

// Any UTF-16, lone surrogates included; a few characters that matter to the checks are likelier.
std::u16string any_text(FuzzedDataProvider& in) {
  static constexpr char16_t kLikely[] = u"0123456789.-+ \t\u3000０９．王一丁爨張\xD800\xDC00";
  std::u16string text;
  const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 64);
  for (std::size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) {
    if (in.ConsumeBool())
      text += kLikely[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kLikely) - 2)];
    else
      text += in.ConsumeIntegral<char16_t>();
  }
  // Now and then a very long text, as a paste would give.
  if (in.ConsumeIntegralInRange<int>(0, 1023) == 0) text.append(20'000, text.empty() ? u'王' : text[0]);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::set<std::u16string> answers = allowed_answers();
  FuzzedDataProvider in(data, size);
  const qingwu::Moment now{in.ConsumeIntegralInRange<int>(2005, 2012),
                           in.ConsumeIntegralInRange<int>(1, 12), in.ConsumeIntegralInRange<int>(1, 31),
                           in.ConsumeIntegralInRange<int>(0, 23)};
  qingwu::EntryFields entries;
  entries.gender = static_cast<qingwu::Gender>(in.ConsumeIntegralInRange<int>(0, 2));
  for (std::u16string* field : {&entries.name, &entries.birth_year, &entries.birth_month,
                                &entries.birth_day, &entries.birth_hour})
    *field = any_text(in);
  for (auto horizon : {qingwu::Horizon::year, qingwu::Horizon::month, qingwu::Horizon::day,
                       qingwu::Horizon::double_hour}) {
    if (!answers.count(qingwu::forecast(horizon, entries, now))) {
      std::fprintf(stderr, "an answer outside the allowed texts\n");
      std::abort();
    }
  }
  return 0;
}
