// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the lines that tell how a reading was cast, in both scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace qingwu {
namespace {

// 10 June 2009 14:05 Beijing time; the equation of time then is +35 s by Meeus's formula.
constexpr std::int64_t kJune10At1405 = 1244613900;

EntryFields person(std::u16string name) {
  return {std::move(name), u"1990", u"6", u"15", u"9", Gender::male};
}

struct DetailsCase {
  const char* label;
  std::u16string name;
  Horizon horizon;
  Moment now;
  Script script;
  StrokeCount count;
  std::optional<SolarDetails> solar;
  std::vector<std::u16string> expected;
};

std::string utf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.size())
      c = 0x10000 + ((c - 0xd800) << 10) + (text[++i] - 0xdc00);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xc0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xe0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (c & 0x3f));
    }
  }
  return out;
}

std::vector<std::string> utf8(const std::vector<std::u16string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(utf8(line));
  return out;
}

void PrintTo(const DetailsCase& c, std::ostream* os) { *os << c.label; }

class DetailsLines : public testing::TestWithParam<DetailsCase> {};

const DetailsCase kCases[] = {
    {"Wang Xiaoming's day, 686",
     u"王小明",
     Horizon::day,
     {2009, 6, 10, 14},
     Script::simplified,
     StrokeCount::standard,
     std::nullopt,
     {u"王4 小3 明8，共15画，笔画按规范字形", u"农历己丑年五月十八",
      u"上卦：15+5+10=30，30÷8余6，坎", u"下卦：30+18=48，48÷8余0，坤", u"动爻：48÷6余0，上六",
      u"比（上坎下坤）上六，卦码686", u"上六：比之无首，凶。", u"变卦观，互卦剥",
      u"体坤（土），用坎（水）：体克用"}},
    {"Wang Xiaoming's day in traditional script",
     u"王小明",
     Horizon::day,
     {2009, 6, 10, 14},
     Script::traditional,
     StrokeCount::standard,
     std::nullopt,
     {u"王4 小3 明8，共15畫，筆畫按臺灣標準字體", u"農曆己丑年五月十八",
      u"上卦：15+5+10=30，30÷8餘6，坎", u"下卦：30+18=48，48÷8餘0，坤", u"動爻：48÷6餘0，上六",
      u"比（上坎下坤）上六，卦碼686", u"上六：比之无首，凶。", u"變卦觀，互卦剝",
      u"體坤（土），用坎（水）：體剋用"}},
    {"by the sun at Urumqi",
     u"王小明",
     Horizon::day,
     {2009, 6, 10, 14},
     Script::simplified,
     StrokeCount::standard,
     SolarDetails{kJune10At1405, 87.6, u"乌鲁木齐"},
     {u"王4 小3 明8，共15画，笔画按规范字形", u"农历己丑年五月十八",
      u"上卦：15+5+10=30，30÷8余6，坎", u"下卦：30+18=48，48÷8余0，坤", u"动爻：48÷6余0，上六",
      u"比（上坎下坤）上六，卦码686", u"上六：比之无首，凶。", u"变卦观，互卦剥",
      u"体坤（土），用坎（水）：体克用",
      u"真太阳时 11:55（乌鲁木齐，东经87.6°；北京时间14:05，经度差−2时9分36秒，均时差+35秒）"}},
    {"by the sun at Urumqi in traditional script",
     u"王小明",
     Horizon::day,
     {2009, 6, 10, 14},
     Script::traditional,
     StrokeCount::standard,
     SolarDetails{kJune10At1405, 87.6, u"乌鲁木齐"},
     {u"王4 小3 明8，共15畫，筆畫按臺灣標準字體", u"農曆己丑年五月十八",
      u"上卦：15+5+10=30，30÷8餘6，坎", u"下卦：30+18=48，48÷8餘0，坤", u"動爻：48÷6餘0，上六",
      u"比（上坎下坤）上六，卦碼686", u"上六：比之无首，凶。", u"變卦觀，互卦剝",
      u"體坤（土），用坎（水）：體剋用",
      u"真太陽時 11:55（烏魯木齊，東經87.6°；北京時間14:05，經度差−2時9分36秒，均時差+35秒）"}},
    {"the year's lower trigram moving, 711",
     u"王王王王王",
     Horizon::year,
     {2009, 6, 10, 14},
     Script::simplified,
     StrokeCount::standard,
     std::nullopt,
     {u"王4 王4 王4 王4 王4，共20画，笔画按规范字形", u"农历己丑年", u"上卦：20+27=47，47÷8余7，艮",
      u"下卦：47+2=49，49÷8余1，乾", u"动爻：49÷6余1，初九", u"大畜（上艮下乾）初九，卦码711",
      u"初九：有厉，利已。", u"变卦蛊，互卦归妹", u"体艮（土），用乾（金）：体生用"}},
    {"23:00 counted as the next day, with a character only traditional script counts",
     u"張王王王王",
     Horizon::double_hour,
     {2009, 6, 22, 23},
     Script::simplified,
     StrokeCount::standard,
     std::nullopt,
     {u"張0 王4 王4 王4 王4，共16画，笔画按规范字形（繁体字、字母等不计笔画）", u"HINT",
      u"农历己丑年五月三十，子时，23时起按次日算（闰五月初一）", u"上卦：16+6+1+2=25，25÷8余1，乾",
      u"下卦：25+1=26，26÷8余2，兑", u"动爻：26÷6余2，九二", u"履（上乾下兑）九二，卦码122",
      u"九二：履道坦坦，幽人贞吉。", u"变卦无妄，互卦家人", u"体乾（金），用兑（金）：比和"}},
    {"a longitude alone, west",
     u"王小明",
     Horizon::year,
     {2009, 6, 10, 14},
     Script::simplified,
     StrokeCount::standard,
     SolarDetails{kJune10At1405, -74.0, u""},
     {u"王4 小3 明8，共15画，笔画按规范字形", u"农历己丑年", u"上卦：15+27=42，42÷8余2，兑",
      u"下卦：42+2=44，44÷8余4，震", u"动爻：44÷6余2，六二", u"随（上兑下震）六二，卦码242",
      u"六二：系小子，失丈夫。", u"变卦兑，互卦渐", u"体兑（金），用震（木）：体克用",
      u"真太阳时 01:09（西经74°；北京时间14:05，经度差−12时56分0秒，均时差+35秒）"}},
};

TEST_P(DetailsLines, AreAssembledInTheScript) {
  const DetailsCase& c = GetParam();
  const ForecastDetails details =
      explain(c.horizon, person(c.name), c.now, Edition(), c.script, c.count);
  EXPECT_EQ(utf8(details_lines(details, c.horizon, Edition(), c.script, c.count, u"HINT", c.solar)),
            utf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailsLines, testing::ValuesIn(kCases));

// Screen readers spell the hexagram characters (U+4DC0..U+4DFF) out and many faces lack them: no
// line holds one, for every double-hour of a month, in both scripts, by both counts.
TEST(DetailsLines, HoldNoHexagramCharacter) {
  std::vector<int> codes_seen;
  for (const Script script : {Script::simplified, Script::traditional}) {
    for (const StrokeCount count : {StrokeCount::standard, StrokeCount::kangxi}) {
      for (const char16_t* name : {u"王小明", u"陈叶", u"張偉", u"一", u"王王王王王", u"明明"}) {
        for (int day = 1; day <= 30; ++day) {
          for (int hour = 0; hour < 24; ++hour) {
            const Moment now{2009, 6, day, hour};
            const ForecastDetails details =
                explain(Horizon::double_hour, person(name), now, Edition(), script, count);
            ASSERT_EQ(details.casting.outcome, Outcome::reading);
            codes_seen.push_back(details.casting.code.number());
            for (const std::u16string& line :
                 details_lines(details, Horizon::double_hour, Edition(), script, count, u"HINT",
                               SolarDetails{kJune10At1405, 87.6, u"乌鲁木齐"})) {
              for (const char16_t c : line) {
                EXPECT_FALSE(c >= 0x4dc0 && c <= 0x4dff) << utf8(line);
              }
            }
          }
        }
      }
    }
  }
  std::sort(codes_seen.begin(), codes_seen.end());
  codes_seen.erase(std::unique(codes_seen.begin(), codes_seen.end()), codes_seen.end());
  // The sweep reaches a good share of the 384 lines, not a handful.
  EXPECT_GT(codes_seen.size(), 150u);
}

// The longitude as the details and the notes name it: to a tenth, the hemisphere of the value
// shown.
TEST(LongitudeText, NamesTheHemisphereOfTheValueShown) {
  EXPECT_EQ(utf8(longitude_text(87.6, Script::simplified)), "东经87.6°");
  EXPECT_EQ(utf8(longitude_text(-74.0, Script::simplified)), "西经74°");
  EXPECT_EQ(utf8(longitude_text(-0.04, Script::simplified)), "东经0°");
  EXPECT_EQ(utf8(longitude_text(-0.05, Script::traditional)), "西經0.1°");
  EXPECT_EQ(utf8(longitude_text(180, Script::traditional)), "東經180°");
}

// Nothing for an entry-check message or the coverage message: each caller says those its own way.
TEST(DetailsLines, AreNoneWithoutAReading) {
  const Moment outside{2026, 12, 14, 14};
  EXPECT_TRUE(details_lines(explain(Horizon::day, person(u"王小明"), outside), Horizon::day,
                            Edition(), Script::simplified, StrokeCount::standard)
                  .empty());
  EXPECT_TRUE(details_lines(explain(Horizon::day, person(u""), {2009, 6, 10, 14}), Horizon::day,
                            Edition(), Script::simplified, StrokeCount::standard)
                  .empty());
}

}  // namespace
}  // namespace qingwu
