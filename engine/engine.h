// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Forecast engine: entry checks, the lunar calendar of each edition, hexagram casting and the four
// forecast commands that turn the entries and the present moment into the text of the result label.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qingwu {

enum class Gender { none, male, female };

// The script of every text the engine gives: simplified characters, or traditional characters in
// Taiwan's standard forms. In traditional a name's characters outside the stroke table count too.
enum class Script { simplified, traditional };

// How a name's strokes are counted. standard: the script's own count, the stroke table in
// simplified, Taiwan's standard strokes in traditional. kangxi: as the 康熙字典 counts them (the
// radical in full, 氵 as 水), as name numerology does; a simplified character counts by its
// traditional form, and a character the dictionary lacks by the script's own count.
enum class StrokeCount { standard, kangxi };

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

// Position in the lunar calendar: month sequence number counted from 正月初一 of the edition's
// lunar year, a leap month counted as a month of its own (in 2009, 1 begins on 26 January and 6 is
// the leap month after the fifth), and day of the lunar month 1..30.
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
// It refers to the digits of the text it was read from, which must outlive it.
class Decimal {
 public:
  Decimal() = default;
  // Digits are ASCII or full-width; leading zeros of the integer part and trailing zeros of the
  // fraction are dropped.
  Decimal(bool negative, std::u16string_view integer_digits, std::u16string_view fraction_digits);
  bool is_zero() const { return integer_.empty() && fraction_.empty(); }
  // Orders this number against a whole number.
  std::strong_ordering compare(std::int64_t whole) const;
  // The number in its shortest plain form: "-12.5", "0", "7".
  std::string text() const;

 private:
  bool negative_ = false;
  std::u16string_view integer_;   // no leading zeros
  std::u16string_view fraction_;  // no trailing zeros
  std::uint64_t magnitude_ = 0;   // the integer part, when it has at most nineteen digits
};

// The number a text begins with, after leading blanks (space, tab, U+3000); 0 when none starts
// there. A number is an optional sign, then digits with an optional point and digits after it, or a
// point and digits; ASCII or full-width digits, "." or "．".
Decimal leading_number(std::u16string_view text);

// The whole text read as exactly one number, blanks allowed around it; nothing when it is not one.
std::optional<Decimal> whole_number(std::u16string_view text);

// Both readings of a birth field from one scan of its text.
struct FieldNumbers {
  Decimal leading;
  std::optional<Decimal> whole;
};
FieldNumbers read_field(std::u16string_view text);

// --- Entry checks -------------------------------------------------------------------------------

// 校验: all ten checks run; the message of the last one that fails, or nothing when all pass.
std::optional<std::u16string_view> jiaoyan(const EntryFields& entries,
                                           Script script = Script::simplified);

// --- Calendar and double-hours ------------------------------------------------------------------

struct GregorianDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend constexpr bool operator==(GregorianDate, GregorianDate) = default;
};

// One year's edition of the calendar: it covers 正月初一 of the lunar year that begins in its
// Gregorian year up to 31 December of that year. The 2009 edition is the program's own; the others
// carry the same rules over to another year's calendar.
class Edition {
 public:
  static constexpr int kFirstYear = 1901;
  static constexpr int kLastYear = 2099;
  static constexpr int kDefaultYear = 2009;

  // The edition of `year`; a year outside 1901..2099 gives the nearest edition.
  constexpr explicit Edition(int year = kDefaultYear)
      : year_(year < kFirstYear  ? kFirstYear
              : year > kLastYear ? kLastYear
                                 : year) {}

  constexpr int year() const { return year_; }
  GregorianDate first_day() const;     // 正月初一
  std::u16string_view ganzhi() const;  // the stem-branch name of the lunar year, 己丑 for 2009
  // How many lunar months begin from 正月初一 to 31 December.
  int months_in_year() const;
  // The traditional name of a month of the sequence: 正月, 五月, 闰五月, 十二月.
  std::u16string_view month_name(int sequence, Script script = Script::simplified) const;

  friend constexpr bool operator==(Edition, Edition) = default;

 private:
  int year_;
};

// The traditional name of a day of the lunar month 1..30: 初一, 十八, 三十.
std::u16string_view lunar_day_name(int day);

// Whether the date lies in the span the edition covers.
bool in_covered_span(int year, int month, int day, Edition edition = Edition());

// 农历: the lunar day of a date of the edition's year inside the covered span.
LunarDay nongli(int month, int day, Edition edition = Edition());

// The sequence number of the lunar month whose first day the lunar day hangs on, when other
// calendars may put that first day a day apart (its new moon falls within minutes of midnight and
// the unknown future ΔT decides the day); else 0. The lunar day hangs on the first day of its own
// month, and on the first day of the next month when it is the last day of its month.
int month_in_doubt(LunarDay lunar, Edition edition = Edition());

// 时辰: the double-hour index 1..12 of a clock hour 0..23; 1 is 子时 (23:00 to 01:00).
int shichen(int hour);

// The name of a double-hour 1..12: 子时, 丑时, … 亥时.
std::u16string_view shichen_name(int index, Script script = Script::simplified);

// The double-hour from 23:00 belongs to the next day: during the hour 23 the double-hour forecast
// takes the lunar day of the next Gregorian day, on 31 December too.
LunarDay zishi_step(int month, int day, int hour, LunarDay lunar, Edition edition = Edition());

// --- True solar time ----------------------------------------------------------------------------

// A place of the built-in list: its names and its longitude in degrees, east positive.
struct Place {
  std::u16string_view name;         // in simplified characters: 乌鲁木齐
  std::u16string_view traditional;  // in traditional characters: 烏魯木齊
  std::u16string_view english;      // Urumqi
  std::u16string_view pinyin;       // Wulumuqi; empty outside China
  double longitude;
  double latitude;
};

// The built-in places: provincial capitals, Hong Kong, Macau, Taiwan's cities, the far west, and
// the cities abroad where many Chinese-speaking people live, in the order of the list offered.
std::span<const Place> places();

// The place of that name: its Chinese name in either script, exactly; its English name or pinyin
// in any case, with or without spaces, hyphens and apostrophes ("xian", "Xi’an", "hong kong").
// Blanks (space, tab, U+3000) around the name are ignored. Null when none has it.
const Place* find_place(std::u16string_view name);

// Whether a place goes by a name that holds what is typed, as the list of places is filtered while
// one types: its Chinese names as they are, its English name and pinyin folded as find_place folds
// them, so that "xian" and "xi an" hold 西安's Xi'an. Blanks around what is typed are ignored, and
// nothing typed is held by every place.
bool place_matches(const Place& place, std::u16string_view typed);

// A longitude as a user writes it, east positive, -180 to 180: "87.6", "-74.0", "87°37′",
// "87°37'", "87:37", with E or W before or after, or 东经/西经 before; nothing when it is none.
std::optional<double> read_longitude(std::u16string_view text);

// The equation of time at `unix_seconds` (seconds since 1970-01-01 00:00 UTC): apparent solar time
// minus mean solar time, in seconds (about −14 to +16 minutes), by Meeus's formula.
double equation_of_time(std::int64_t unix_seconds);

// A date and time of day, to the second.
struct DateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  friend constexpr bool operator==(DateTime, DateTime) = default;
};

// The local true solar time at a longitude, and how it comes from the clock: Beijing time
// (universal time + 8 h, whatever the machine's zone) + the longitude's difference from 120° east
// (4 minutes a degree) + the equation of time. The longitude must be a number from -180 to 180, as
// read_longitude and the places give it: NaN, an infinity or a longitude further out breaks that
// precondition, which builds with assertions check.
struct SolarTime {
  DateTime solar;                  // local true solar date and time
  DateTime beijing;                // universal time + 8 h
  std::int64_t longitude_seconds;  // (longitude − 120) × 240, rounded to the second
  std::int64_t equation_seconds;   // the equation of time, rounded to the second
};
SolarTime true_solar_time(std::int64_t unix_seconds, double longitude);

// --- Casting ------------------------------------------------------------------------------------

// 起卦: upper trigram from the base sum, lower trigram and moving line from base + added sum;
// a remainder of 0 stands for the last value of its range, and a negative sum counts back from 0
// (-1 gives trigram 7 and line 5), so every code cast is one of the 384.
GuaCode qigua(std::int64_t base, std::int64_t added);

// One of the 64 hexagrams: its number in the King Wen sequence, its name and its two trigrams.
struct Hexagram {
  int number;
  std::u16string_view name;
  int upper;
  int lower;
};

// The hexagram of a code's two trigrams. Here and in the lookups below, a trigram outside 1..8 or a
// line outside 1..6 is read by its remainder, as qigua reads a sum (0 is 8, 9 is 1).
const Hexagram& hexagram_of(GuaCode code);
// A hexagram's name in a script; `name` is the simplified one.
std::u16string_view hexagram_name(const Hexagram& hexagram, Script script);
// Its symbol in the Yijing Hexagram Symbols block: ䷀ for 乾 … ䷿ for 未济.
char16_t hexagram_symbol(const Hexagram& hexagram);
// The name of a trigram 1..8 in the Earlier-Heaven numbers: 乾, 兑, 离, 震, 巽, 坎, 艮, 坤.
std::u16string_view trigram_name(int trigram, Script script = Script::simplified);
// The traditional name of the code's moving line, by its place and whether it is yang or yin:
// 初九, 六二, … 上六.
std::u16string_view line_name(GuaCode code);

// --- What a plum-blossom reader looks for beside the reading -------------------------------------

// 爻辞: the classical statement of the code's moving line, "比之无首，凶。" for 686 (比, 上六);
// the reading shown as the answer is yaoci's modern sense of the line instead.
std::u16string_view line_statement(GuaCode code, Script script = Script::simplified);

// 变卦: the hexagram that the moving line, turned into its opposite, gives.
const Hexagram& biangua(GuaCode code);
// 互卦: the nuclear hexagram, its lower trigram from lines 2 to 4 and its upper from lines 3 to 5.
const Hexagram& hugua(GuaCode code);

// The five phases (五行).
enum class Phase { metal, wood, water, fire, earth };
// 金, 木, 水, 火, 土.
std::u16string_view phase_name(Phase phase);
// A trigram's phase: 乾兑 金, 离 火, 震巽 木, 坎 水, 艮坤 土.
Phase trigram_phase(int trigram);

// How the phase of 用 stands to the phase of 体.
enum class Relation { yong_sheng_ti, ti_ke_yong, bi_he, ti_sheng_yong, yong_ke_ti };
// 用生体, 体克用, 比和, 体生用, 用克体.
std::u16string_view relation_name(Relation relation, Script script = Script::simplified);

// 体用: the trigram without the moving line is 体, the one with it 用.
struct TiYong {
  int ti = 0;    // trigram 1..8
  int yong = 0;  // trigram 1..8
  Relation relation = Relation::bi_he;
  friend constexpr bool operator==(TiYong, TiYong) = default;
};
TiYong tiyong(GuaCode code);

// --- The hexagrams as a reader draws them --------------------------------------------------------

// A hexagram as drawn: its six lines from the bottom, true for a yang line (one whole segment),
// false for a yin line (two with a gap).
struct DrawnHexagram {
  const Hexagram* hexagram = nullptr;
  std::array<bool, 6> yang{};
};

// 卦象: what a drawing of a cast shows, the cast hexagram (本卦), its nuclear one (互卦) and its
// changed one (变卦) in a row, the moving line marked on the cast one (○ beside a yang line, ×
// beside a yin line) and its two trigrams marked 体 and 用.
struct Figures {
  DrawnHexagram cast;     // 本卦
  DrawnHexagram nuclear;  // 互卦
  DrawnHexagram changed;  // 变卦
  int moving_line = 1;    // 1..6 from the bottom, of the cast hexagram
  bool ti_above = false;  // 体 is the upper trigram and 用 the lower, else the reverse
};
Figures guaxiang(GuaCode code);

// The figures in words, for whoever cannot see them: "本卦比，上六动；互卦剥；变卦观".
std::u16string figures_text(GuaCode code, Script script = Script::simplified);

// --- Forecast commands --------------------------------------------------------------------------

inline constexpr std::u16string_view kCoverageMessage =
    u"对不起，计算机系统时间已超出本版本服务范围！";
// The coverage message in a script.
std::u16string_view coverage_message(Script script);

enum class Outcome { reading, check_failed, outside_span };

// The terms of a sum in the order they are told: the day's base sum n + M + 10 is {n, M, 10}.
struct SumTerms {
  std::array<std::int64_t, 4> values{};
  int count = 0;
  constexpr std::int64_t total() const {
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += values[i];
    return sum;
  }
};

// What a forecast shows and, for a reading, how it was cast.
struct Casting {
  Outcome outcome = Outcome::check_failed;
  std::u16string_view text;  // a reading (yaoci), an entry-check message or the coverage message
  std::int64_t strokes = 0;  // the name's stroke sum
  LunarDay lunar;            // the present date's lunar day (month, day and double-hour)
  int double_hour = 0;       // 1..12, for the double-hour forecast
  bool next_day = false;     // at 23:00 the double-hour forecast took the next day
  LunarDay stepped;          // the lunar day the double-hour forecast used
  SumTerms base_terms;       // n, then 27 (year), 22 (month), M and 10 (day), M′, D′ and 2
  std::int64_t base = 0;     // the base sum, which gives the upper trigram
  std::int64_t added = 0;    // added to it for the lower trigram and the moving line
  GuaCode code;
  // For a reading, what a plum-blossom reader looks for beside it; nothing otherwise.
  std::u16string_view statement;      // the moving line's classical 爻辞 (line_statement)
  const Hexagram* changed = nullptr;  // 变卦
  const Hexagram* nuclear = nullptr;  // 互卦
  TiYong ti_yong;
  int month_in_doubt = 0;  // for the lunar day used: see month_in_doubt()
};

// Casts the forecast of a horizon. Needs no heap: every text is one of the constant texts.
Casting cast(Horizon horizon, const EntryFields& entries, const Moment& now,
             Edition edition = Edition(), Script script = Script::simplified,
             StrokeCount count = StrokeCount::standard);

// One character of the name with its strokes. A surrogate pair is one character: of 0 strokes in
// simplified, of its total strokes in traditional.
struct CharacterStrokes {
  std::u16string character;
  int strokes;
  // By the 康熙 count: the traditional form counted when it is another character (陈 as 陳).
  std::u16string form = {};
  // By the 康熙 count: the dictionary has no entry, so the script's own count stands.
  bool without_kangxi = false;
};

// A name is told character by character only this far; its stroke sum counts all of it.
inline constexpr std::size_t kShownCharacters = 16;

// A cast with the strokes of the name's first characters, for showing how a reading came about.
// It keeps no more of a long name than is shown, so a mis-pasted page costs what a forecast does.
// All is empty or false unless the entries passed their checks.
struct ForecastDetails {
  Casting casting;
  std::vector<CharacterStrokes> characters;  // at most kShownCharacters
  bool more_characters = false;              // the name goes on beyond them
  bool some_uncounted = false;               // some character of the whole name counts 0 strokes
  // In simplified: some character of the whole name counts 0 strokes but would count in
  // traditional.
  bool some_counted_in_traditional = false;
};
ForecastDetails explain(Horizon horizon, const EntryFields& entries, const Moment& now,
                        Edition edition = Edition(), Script script = Script::simplified,
                        StrokeCount count = StrokeCount::standard);

// The text for the result label: a reading, an entry-check message or the coverage message.
std::u16string_view forecast(Horizon horizon, const EntryFields& entries, const Moment& now,
                             Edition edition = Edition(), Script script = Script::simplified,
                             StrokeCount count = StrokeCount::standard);

// this year, this month, today, this double-hour
std::u16string_view liunian(const EntryFields& entries, const Moment& now,
                            Edition edition = Edition());
std::u16string_view liuyue(const EntryFields& entries, const Moment& now,
                           Edition edition = Edition());
std::u16string_view liuri(const EntryFields& entries, const Moment& now,
                          Edition edition = Edition());
std::u16string_view liushi(const EntryFields& entries, const Moment& now,
                           Edition edition = Edition());

// --- Details ------------------------------------------------------------------------------------

// Where the double-hour followed the sun: the moment, and the place or the longitude alone.
struct SolarDetails {
  std::int64_t unix_seconds = 0;
  double longitude = 0;       // -180..180, east positive
  std::u16string_view place;  // a listed place's simplified name; empty for a longitude alone
};

// "东经87.6°", "西经74°": to a tenth of a degree; -0.04 is 东经0°.
std::u16string longitude_text(double longitude, Script script);

// "乌鲁木齐，东经87.6°" (the listed place's name in the script), or the longitude alone.
std::u16string place_text(std::u16string_view place, double longitude, Script script);

// "真太阳时 13:03（乌鲁木齐，东经87.6°；北京时间15:07，经度差−2时9分36秒，均时差+5分56秒）".
std::u16string solar_time_line(const SolarDetails& solar, Script script);

// How a reading was cast, line by line, in the script: the strokes, `traditional_hint` right under
// them when the name holds characters only 繁體 counts (each platform names its own way there), the
// lunar moment, a doubtful first day, the upper and lower trigram, the moving line, the hexagram,
// the line's statement, the changed and nuclear hexagrams, 体 and 用, and with `solar` the true
// solar time. Nothing for an entry-check or coverage message. No line holds a hexagram character.
std::vector<std::u16string> details_lines(const ForecastDetails& details, Horizon horizon,
                                          Edition edition, Script script, StrokeCount count,
                                          std::u16string_view traditional_hint = {},
                                          const std::optional<SolarDetails>& solar = {});

}  // namespace qingwu
