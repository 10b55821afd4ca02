// SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of every reading against its line: each outcome word the line holds (吉, 无咎, 利 …) is
// said in the reading, each bridge between a grade and a line that disagree is recorded, and each
// row whose body ran against its grade is mended or kept for a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "judgements/bridges_tsv.h"
#include "judgements/judgements.h"
#include "judgements/tone_pass_tsv.h"

namespace qingwu {
namespace {

// An outcome word of a line statement and the modern words that say it, separated by 、.
struct Outcome {
  std::u16string_view word;
  std::u16string_view renderings;
};

constexpr std::u16string_view kGood = u"吉、吉祥、顺利、顺当、好结果、善果、好运";
constexpr std::u16string_view kBlameless =
    u"无咎、没有过错、无过、无错、无大错、无大碍、无妨、无碍、不会出错、不会有错、不算过错、"
    u"何错之有、有何过错、免于过失、不受责";

// Longest first: a line is read from its start, and at each place the first word of this table
// that stands there is taken, so 无不利 is never read as 利, nor 悔亡 as 悔.
constexpr std::array<Outcome, 22> kOutcomes = {{
    {u"无不利", u"无往不利、无所不利、无不利、事事顺利、处处顺利、没有不利"},
    {u"无攸利", u"无所利、没有好处、毫无好处、无好处、不利"},
    {u"无大咎", u"无咎、没有过错、无过、无错、无大错、无大碍、不致大错、无大过、免于过失"},
    {u"何其咎", kBlameless},
    {u"无祗悔", u"不留悔恨、无悔、没有悔恨"},
    {u"无咎", kBlameless},
    {u"何咎", kBlameless},
    {u"匪咎", u"不是过错、无咎、没有过错、无过"},
    {u"无悔", u"无悔、没有悔恨、不会后悔、无可后悔、不必懊悔、不必后悔"},
    {u"无眚", u"无灾、免灾、免于灾、免去灾、不受灾"},
    {u"悔亡",
     u"悔恨消、悔恨自消、悔恨随之消失、懊悔自消、懊恼消失、不再后悔、免去悔恨、免悔、消悔"},
    {u"不利", u"不利、不宜"},
    {u"贞吉", kGood},
    {u"吉", kGood},
    {u"凶", u"凶、祸、灾、败"},
    {u"吝", u"吝、难堪、遗憾、憾、羞"},
    {u"厉", u"厉、危险、险、危"},
    {u"悔", u"悔"},
    {u"咎", u"过错、过失、咎"},
    {u"眚", u"灾、祸、眚"},
    {u"利", u"利于、有利、宜、适合"},
    {u"亨", u"亨通、通达、顺利、顺畅"},
}};

constexpr bool longer_words_first() {
  for (std::size_t i = 0; i < kOutcomes.size(); ++i)
    for (std::size_t j = i + 1; j < kOutcomes.size(); ++j)
      if (kOutcomes[j].word.size() > kOutcomes[i].word.size() &&
          kOutcomes[j].word.find(kOutcomes[i].word) != std::u16string_view::npos)
        return false;
  return true;
}
static_assert(longer_words_first(), "a word that holds another must stand before it");

// The rows quoted word for word where the table is described: they stand as written.
constexpr std::array<int, 11> kQuoted = {111, 112, 113, 284, 245, 326, 366, 412, 863, 885, 886};

// Lines whose 亨 is 享, an offering to a lord or a god, not success.
constexpr std::array<int, 3> kOffering = {313, 246, 854};

// Rows whose reading may leave out an outcome word of their line, each with its reason.
struct Exemption {
  int key;
  std::u16string_view word;
  const char* reason;
};
constexpr std::array<Exemption, 1> kExemptions = {{
    {623, u"无咎",
     "节 六三: its 小象 reads the 无咎 as 又谁咎也, whom is there to blame; the reading says "
     "怨不得别人, not that there is no fault"},
}};
static_assert(kExemptions.size() <= 10, "at most ten rows are exempt");

template <std::size_t N>
bool holds(const std::array<int, N>& keys, int key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool exempt(int key, std::u16string_view word) {
  return std::any_of(kExemptions.begin(), kExemptions.end(),
                     [&](const Exemption& e) { return e.key == key && e.word == word; });
}

GuaCode code_of(int key) { return GuaCode{key / 100, key / 10 % 10, key % 10}; }

// Every key of the table, upper trigram, lower trigram, line.
std::vector<int> all_keys() {
  std::vector<int> keys;
  for (int upper = 1; upper <= 8; ++upper)
    for (int lower = 1; lower <= 8; ++lower)
      for (int line = 1; line <= 6; ++line) keys.push_back(100 * upper + 10 * lower + line);
  return keys;
}

// The outcome words of a line statement, each once, in the order they first stand.
std::vector<const Outcome*> outcome_words(std::u16string_view statement) {
  std::vector<const Outcome*> found;
  for (std::size_t at = 0; at < statement.size();) {
    const auto it = std::find_if(kOutcomes.begin(), kOutcomes.end(), [&](const Outcome& o) {
      return statement.substr(at, o.word.size()) == o.word;
    });
    if (it == kOutcomes.end()) {
      ++at;
      continue;
    }
    if (std::find(found.begin(), found.end(), &*it) == found.end()) found.push_back(&*it);
    at += it->word.size();
  }
  return found;
}

std::vector<std::u16string_view> split(std::u16string_view list) {
  std::vector<std::u16string_view> parts;
  for (std::size_t from = 0; from <= list.size();) {
    const std::size_t to = std::min(list.find(u'、', from), list.size());
    parts.push_back(list.substr(from, to - from));
    from = to + 1;
  }
  return parts;
}

using Span = std::pair<std::size_t, std::size_t>;  // [first, last) in the reading

std::vector<Span> places_of(const Outcome& outcome, std::u16string_view reading) {
  std::vector<Span> spans;
  for (std::u16string_view rendering : split(outcome.renderings))
    for (std::size_t at = reading.find(rendering); at != std::u16string_view::npos;
         at = reading.find(rendering, at + 1))
      spans.emplace_back(at, at + rendering.size());
  return spans;
}

// Whether each word can be given a rendering of its own in the reading, no two overlapping: one
// 顺利 says 吉 or 亨, not both.
bool each_said_apart(const std::vector<std::vector<Span>>& places, std::vector<Span>& taken) {
  if (taken.size() == places.size()) return true;
  for (const Span& span : places[taken.size()]) {
    const bool free = std::all_of(taken.begin(), taken.end(), [&](const Span& t) {
      return span.second <= t.first || span.first >= t.second;
    });
    if (!free) continue;
    taken.push_back(span);
    if (each_said_apart(places, taken)) return true;
    taken.pop_back();
  }
  return false;
}

// The reading without its grade tag and what follows it.
std::u16string_view body_of(std::u16string_view reading) {
  return reading.substr(0, reading.rfind(u'【'));
}

std::u16string_view grade_of(std::u16string_view reading) {
  const std::size_t open = reading.rfind(u'【'), close = reading.rfind(u'】');
  return reading.substr(open + 1, close - open - 1);
}

// The outcome words a reading has to say: its line's, less 亨 as an offering and exemptions.
std::vector<const Outcome*> words_to_say(int key) {
  std::vector<const Outcome*> words;
  for (const Outcome* o : outcome_words(line_statement(code_of(key)))) {
    if (o->word == u"亨" && holds(kOffering, key)) continue;
    if (exempt(key, o->word)) continue;
    words.push_back(o);
  }
  return words;
}

std::string utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TEST(OutcomeWords, EveryReadingSaysEachOutcomeWordOfItsLine) {
  for (int key : all_keys()) {
    if (holds(kQuoted, key)) continue;
    const std::u16string_view body = body_of(yaoci(key));
    const std::vector<const Outcome*> words = words_to_say(key);
    std::vector<std::vector<Span>> places;
    for (const Outcome* o : words) places.push_back(places_of(*o, body));
    std::vector<Span> taken;
    if (each_said_apart(places, taken)) continue;
    std::u16string unsaid;
    for (std::size_t i = 0; i < words.size(); ++i)
      if (places[i].empty()) unsaid += std::u16string(words[i]->word) + u" ";
    ADD_FAILURE() << key << " " << utf8(line_statement(code_of(key))) << " → " << utf8(yaoci(key))
                  << ": " << (unsaid.empty() ? "two words said by one rendering" : utf8(unsaid));
  }
}

TEST(OutcomeWords, ExemptionsNameAWordOfTheirLine) {
  for (const Exemption& e : kExemptions) {
    EXPECT_FALSE(holds(kQuoted, e.key)) << e.key;
    const auto words = outcome_words(line_statement(code_of(e.key)));
    EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                            [&](const Outcome* o) { return o->word == e.word; }))
        << e.key << " " << e.reason;
  }
}

// Whether a reading's grade and its line point different ways: a bad grade on a line that says
// 吉, 无咎 or 无不利, or a good one on a line that says 凶, 吝 or 厉.
bool grade_and_line_disagree(int key) {
  static const std::set<std::u16string_view> kGoodWords = {u"吉",   u"贞吉",   u"无咎", u"无大咎",
                                                           u"何咎", u"何其咎", u"匪咎", u"无不利"};
  static const std::set<std::u16string_view> kBadWords = {u"凶", u"吝", u"厉"};
  const std::u16string_view grade = grade_of(yaoci(key));
  const bool bad_grade = grade == u"凶" || grade == u"半凶";
  for (const Outcome* o : outcome_words(line_statement(code_of(key))))
    if ((bad_grade ? kGoodWords : kBadWords).count(o->word)) return true;
  return false;
}

// The rows of a table of tab-separated fields below its header; lines that begin with # are
// comments. A row of another number of fields than the header's is a failure.
std::vector<std::vector<std::u16string>> tsv_rows(std::u16string_view tsv,
                                                  std::u16string_view header) {
  std::vector<std::vector<std::u16string>> rows;
  bool first = true;
  std::size_t width = 0;
  for (std::u16string_view rest = tsv; !rest.empty();) {
    const std::u16string_view line = rest.substr(0, rest.find(u'\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.empty() || line.front() == u'#') continue;
    std::vector<std::u16string> fields;
    for (std::size_t from = 0; from <= line.size();) {
      const std::size_t to = std::min(line.find(u'\t', from), line.size());
      fields.emplace_back(line.substr(from, to - from));
      from = to + 1;
    }
    if (std::exchange(first, false)) {
      EXPECT_EQ(line, header);
      width = fields.size();
      continue;
    }
    EXPECT_EQ(fields.size(), width) << utf8(line);
    fields.resize(width);
    rows.push_back(std::move(fields));
  }
  return rows;
}

// A three-digit key, or 0.
int key_of(std::u16string_view field) {
  if (field.size() != 3) return 0;
  int key = 0;
  for (char16_t c : field) {
    if (c < u'0' || c > u'9') return 0;
    key = key * 10 + (c - u'0');
  }
  return key;
}

struct Bridge {
  int key = 0;
  std::u16string kind;     // outcome: an outcome word against the grade; tone: the body as a whole
  std::u16string source;   // where the words stand
  std::u16string given;    // words: the source quoted; sense: a commentary's sense told
  std::u16string words;    // the source's words, or its sense
  std::u16string reading;  // the words of the reading that carry them
};

std::vector<Bridge> bridges() {
  std::vector<Bridge> rows;
  for (auto& f : tsv_rows(detail::kBridgesTsv, u"key\tkind\tsource\tgiven\twords\treading"))
    rows.push_back(Bridge{key_of(f[0]), f[1], f[2], f[3], f[4], f[5]});
  return rows;
}

// A row that the reading for tone listed: its body read good under a bad grade or bad under a good
// one, and how it was mended.
struct ToneRow {
  int key = 0;
  std::u16string body;  // good or bad
  std::u16string mend;  // bridge, other side or kept
  std::u16string note;
};

std::vector<ToneRow> tone_pass() {
  std::vector<ToneRow> rows;
  for (auto& f : tsv_rows(detail::kTonePassTsv, u"key\tbody\tmend\tnote"))
    rows.push_back(ToneRow{key_of(f[0]), f[1], f[2], f[3]});
  return rows;
}

const ToneRow* listed(int key) {
  static const std::vector<ToneRow> rows = tone_pass();
  const auto it =
      std::find_if(rows.begin(), rows.end(), [&](const ToneRow& r) { return r.key == key; });
  return it == rows.end() ? nullptr : &*it;
}

bool has_bridge(int key, std::u16string_view kind) {
  static const std::vector<Bridge> rows = bridges();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const Bridge& b) { return b.key == key && b.kind == kind; });
}

TEST(Bridges, EachJoinsARowOfItsKind) {
  const auto rows = bridges();
  EXPECT_FALSE(rows.empty());
  std::set<std::pair<int, std::u16string>> seen;
  for (const Bridge& b : rows) {
    ASSERT_FALSE(yaoci(b.key).empty()) << "not a row with a key: " << b.key;
    EXPECT_TRUE(seen.emplace(b.key, b.kind).second) << b.key << " " << utf8(b.kind) << " twice";
    EXPECT_FALSE(holds(kQuoted, b.key)) << b.key;
    if (b.kind == u"outcome") {
      EXPECT_TRUE(grade_and_line_disagree(b.key))
          << b.key << " " << utf8(line_statement(code_of(b.key))) << " → " << utf8(yaoci(b.key));
    } else if (b.kind == u"tone") {
      const ToneRow* row = listed(b.key);
      EXPECT_TRUE(row && row->mend == u"bridge")
          << b.key << " is not a row that the reading for tone bridged: " << utf8(yaoci(b.key));
    } else {
      ADD_FAILURE() << b.key << " kind " << utf8(b.kind);
    }
  }
}

TEST(Bridges, EachNamesItsSourceAndIsCarriedByTheReading) {
  static const std::set<std::u16string> kClassics = {u"卦辞", u"彖传", u"大象", u"小象"};
  static const std::set<std::u16string> kCommentaries = {u"程颐《易传》", u"朱熹《本义》"};
  for (const Bridge& b : bridges()) {
    const bool classic = kClassics.count(b.source) > 0;
    EXPECT_TRUE(classic || kCommentaries.count(b.source)) << b.key << " " << utf8(b.source);
    // The classics are quoted; only a commentary's sense may be told instead of its words.
    EXPECT_TRUE(b.given == u"words" || (b.given == u"sense" && !classic))
        << b.key << " " << utf8(b.source) << " given as " << utf8(b.given);
    EXPECT_FALSE(b.words.empty()) << b.key;
    EXPECT_FALSE(b.reading.empty()) << b.key;
    EXPECT_NE(body_of(yaoci(b.key)).find(b.reading), std::u16string_view::npos)
        << b.key << " " << utf8(yaoci(b.key)) << " does not hold " << utf8(b.reading);
    // A quotation is of the key's own hexagram and line: the judgement and its 彖 open on the
    // hexagram's name, the 大象 names it, and a 小象 takes up the words of its line.
    const std::u16string_view name = hexagram_of(code_of(b.key)).name;
    const std::u16string_view statement = line_statement(code_of(b.key));
    if (b.source == u"卦辞" || b.source == u"彖传") {
      EXPECT_EQ(std::u16string_view(b.words).substr(0, name.size()), name)
          << b.key << " " << utf8(b.words);
    } else if (b.source == u"大象") {
      EXPECT_NE(b.words.find(name), std::u16string::npos) << b.key << " " << utf8(b.words);
    } else if (b.source == u"小象") {
      EXPECT_NE(statement.find(std::u16string_view(b.words).substr(0, 2)),
                std::u16string_view::npos)
          << b.key << " " << utf8(b.words) << " takes up nothing of " << utf8(statement);
    }
  }
}

TEST(TonePass, EachRowRanAgainstItsGradeAndHasItsMend) {
  const auto rows = tone_pass();
  EXPECT_FALSE(rows.empty());
  std::set<int> seen;
  for (const ToneRow& r : rows) {
    ASSERT_FALSE(yaoci(r.key).empty()) << "not a row with a key: " << r.key;
    EXPECT_TRUE(seen.insert(r.key).second) << r.key << " twice";
    EXPECT_FALSE(holds(kQuoted, r.key)) << r.key;
    const std::u16string_view grade = grade_of(yaoci(r.key));
    const bool good_grade = grade == u"吉" || grade == u"半吉";
    EXPECT_TRUE((r.body == u"good" && !good_grade) || (r.body == u"bad" && good_grade))
        << r.key << " body " << utf8(r.body) << " under " << utf8(grade);
    if (r.mend == u"bridge") {
      EXPECT_TRUE(has_bridge(r.key, u"tone")) << r.key << " has no tone bridge";
    } else if (r.mend == u"other side" || r.mend == u"kept") {
      EXPECT_FALSE(has_bridge(r.key, u"tone")) << r.key << " is " << utf8(r.mend);
      EXPECT_FALSE(r.note.empty()) << r.key << " " << utf8(r.mend) << " without its reason";
    } else {
      ADD_FAILURE() << r.key << " mend " << utf8(r.mend);
    }
  }
}

}  // namespace
}  // namespace qingwu
