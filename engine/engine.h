// Forecast engine: entry checks, the lunar calendar of 2009, hexagram casting and the four
// forecast commands that turn the entries and the present moment into the text of the result label.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qingwu {

enum class Gender { none, male, female };

// The entries of the main window, exactly as typed.
struct EntryFields {
  std::u16string name;         // Text2
  std::u16string birth_year;   // Text4
  std::u16string birth_month;  // Text5
  std::u16string birth_day;    // Text6
  std::u16string birth_hour;   // Text7
  Gender gender = Gender::none;
};

// The present local date and hour; minutes and seconds take no part.
struct Moment {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
};

// Position in the lunar calendar: month sequence number 1..12 counted from the month that begins
// on 26 January 2009 (6 is the leap month after the fifth), and day of the lunar month 1..30.
struct LunarDay {
  int month = 0;
  int day = 0;
  friend constexpr bool operator==(LunarDay, LunarDay) = default;
};

// Upper and lower trigram in the Earlier-Heaven numbers (1 乾 … 8 坤) and the moving line 1..6.
struct GuaCode {
  int upper = 0;
  int lower = 0;
  int line = 0;
  constexpr int number() const { return 100 * upper + 10 * lower + line; }
  friend constexpr bool operator==(GuaCode, GuaCode) = default;
};

enum class Horizon { year, month, day, double_hour };

// --- Reading the birth fields -------------------------------------------------------------------

// An exactly held decimal number, so that the range checks compare real values and never round.
class Decimal {
 public:
  Decimal() = default;
  Decimal(bool negative, std::string integer_digits, std::string fraction_digits);
  bool is_zero() const { return integer_.empty() && fraction_.empty(); }
  // Orders this number against a whole number.
  std::strong_ordering compare(std::int64_t whole) const;
  // The number in its shortest plain form: "-12.5", "0", "7".
  std::string text() const;
  friend bool operator==(const Decimal&, const Decimal&) = default;

 private:
  bool negative_ = false;
  std::string integer_;   // ASCII digits, no leading zeros
  std::string fraction_;  // ASCII digits, no trailing zeros
};

// The number a text begins with, after leading blanks (space, tab, U+3000); 0 when none starts
// there. A number is an optional sign, then digits with an optional point and digits after it, or a
// point and digits; ASCII or full-width digits, "." or "．".
Decimal leading_number(std::u16string_view text);

// The whole text read as exactly one number, blanks allowed around it; nothing when it is not one.
std::optional<Decimal> whole_number(std::u16string_view text);

// --- Entry checks -------------------------------------------------------------------------------

// 校验: all ten checks run; the message of the last one that fails, or nothing when all pass.
std::optional<std::u16string_view> jiaoyan(const EntryFields& entries);

// --- Calendar and double-hours ------------------------------------------------------------------

// Whether the date lies in the span the built-in calendar covers: 26 January to 31 December 2009.
bool in_covered_span(int year, int month, int day);

// 农历: the lunar day of a date of 2009 inside the covered span.
LunarDay nongli(int month, int day);

// 时辰: the double-hour index 1..12 of a clock hour 0..23; 1 is 子时 (23:00 to 01:00).
int shichen(int hour);

// The double-hour from 23:00 belongs to the next day: during the hour 23 the double-hour forecast
// takes the lunar day of the next Gregorian day.
LunarDay zishi_step(int month, int day, int hour, LunarDay lunar);

// --- Casting ------------------------------------------------------------------------------------

// 起卦: upper trigram from the base sum, lower trigram and moving line from base + added sum;
// a remainder of 0 stands for the last value of its range.
GuaCode qigua(std::int64_t base, std::int64_t added);

// --- Forecast commands --------------------------------------------------------------------------

inline constexpr std::u16string_view kCoverageMessage = u"对不起，计算机系统时间已超出本版本服务范围！";

// The text for the result label: a reading, an entry-check message or the coverage message.
std::u16string forecast(Horizon horizon, const EntryFields& entries, const Moment& now);

std::u16string liunian(const EntryFields& entries, const Moment& now);  // this year
std::u16string liuyue(const EntryFields& entries, const Moment& now);   // this month
std::u16string liuri(const EntryFields& entries, const Moment& now);    // today
std::u16string liushi(const EntryFields& entries, const Moment& now);   // this double-hour

}  // namespace qingwu
