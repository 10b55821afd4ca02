// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten entry checks of a forecast and their messages.
#include <array>
#include <optional>
#include <string_view>

#include "engine/detail.h"
#include "engine/engine.h"
#include "engine/traditional_texts.h"

namespace qingwu {
namespace detail {

// A birth field's two messages: it is empty, or out of range.
struct FieldMessages {
  std::u16string_view empty;
  std::u16string_view range;
};

// One birth field: its emptiness check, then its range check, each with its message in either
// script. The range bounds are inclusive below; above, the hour stops short of 24 while the others
// include their bound.
struct BirthField {
  std::u16string EntryFields::*text;
  FieldMessages simplified;
  FieldMessages traditional;  // generated from the simplified ones into traditional_texts.h
  std::int64_t low;
  std::int64_t high;
  bool high_included;
};

// One field to a row, as a table.
// clang-format off
constexpr std::array<BirthField, 4> kBirthFields = {{
    {&EntryFields::birth_year, {u"出生年份不能为空，请完整填写！！", u"请正确填写出生年份！"},
     {kBirthYearEmptyTraditional, kBirthYearRangeTraditional}, 1889, 2010, true},
    {&EntryFields::birth_month, {u"出生月份不能为空，请完整填写！", u"请正确填写出生月份！"},
     {kBirthMonthEmptyTraditional, kBirthMonthRangeTraditional}, 1, 12, true},
    {&EntryFields::birth_day, {u"出生日期不能为空，请完整填写！", u"请正确填写出生日期！"},
     {kBirthDayEmptyTraditional, kBirthDayRangeTraditional}, 1, 31, true},
    {&EntryFields::birth_hour, {u"出生时刻不能为空，请完整填写！", u"请正确填写出生时刻！"},
     {kBirthHourEmptyTraditional, kBirthHourRangeTraditional}, 0, 24, false},
}};
// clang-format on

constexpr std::u16string_view kNameMessage = u"姓名不能为空，请完整填写！";
constexpr std::u16string_view kGenderMessage = u"请选择性别!";

bool out_of_range(const BirthField& field, std::u16string_view text,
                  const std::optional<Decimal>& value) {
  // A text with no whole number cannot be in range; an empty or blank one is only missing and
  // is left to the emptiness check, so that its message says so.
  if (!value) return !is_blank_text(text);
  if (value->compare(field.low) < 0) return true;
  const auto above = value->compare(field.high);
  return field.high_included ? above > 0 : above >= 0;
}

}  // namespace detail

std::optional<std::u16string_view> jiaoyan(const EntryFields& entries, Script script) {
  const bool traditional = script == Script::traditional;
  std::optional<std::u16string_view> message;
  if (entries.name.empty())
    message = traditional ? detail::kNameMessageTraditional : detail::kNameMessage;
  for (const detail::BirthField& field : detail::kBirthFields) {
    const detail::FieldMessages& messages = traditional ? field.traditional : field.simplified;
    const std::u16string& text = entries.*field.text;
    const FieldNumbers numbers = read_field(text);
    if (numbers.leading.is_zero()) message = messages.empty;
    if (detail::out_of_range(field, text, numbers.whole)) message = messages.range;
  }
  if (entries.gender == Gender::none)
    message = traditional ? detail::kGenderMessageTraditional : detail::kGenderMessage;
  return message;
}

}  // namespace qingwu
