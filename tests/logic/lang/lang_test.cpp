/*
 * Exercises the language text table: loading JSON records, looking them up by position or by key,
 * and filling placeholders with Korean particles chosen to fit the value. A load stores the texts
 * in the shared manager and writes positions into the named ids, so an id means something once a
 * table is loaded. The first tests use a small hand-written table with awkward records. The later
 * ones select the Korean language and check the real table for wording, distinct ids and particle
 * use. Trace lines are captured, because a failed load or lookup shows up there and as an empty
 * text, not as an exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common_lib/data/embed_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/trace.h"

namespace vesk::logic::lang {
namespace {

// Each test runs against the same process-wide manager, so the fixture empties it on both sides;
// otherwise texts and ids loaded by one test would be visible to the next.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texts().clear();
    platform::set_trace_sink([this](const std::string& in_line) { traces_.push_back(in_line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be detached before the fixture is destroyed; a
    // later trace would otherwise write into a dead vector.
    platform::set_trace_sink(nullptr);
    texts().clear();
  }
  static lang_manager& texts() { return lang_manager::getInstance(); }
  std::vector<std::string> traces_;
};

// A small table in the embedded form: byte-order mark, particles first, a null
// element, a record without text, a key given twice.
constexpr std::string_view k_small_table =
    "\xEF\xBB\xBF["
    R"({"i":"NAME_SUB_1","s":"은"},)"
    R"({"i":"CONFIRM","s":"확인"},)"
    "null,"
    R"({"i":"NO_TEXT"},)"
    R"({"i":"CONFIRM","s":"확인2"},)"
    R"({"i":"LEVEL_UP_RESULT","s":"{0}의 레벨이 {1}{2} 되었습니다."})"
    "]";

TEST_F(LangTest, IdsArePositionsAndLaterDuplicateKeysWin) {
  texts().load_table(k_small_table);

  // Every array element takes a position, including the null and both CONFIRM records, so six
  // elements give size 6.
  EXPECT_EQ(texts().size(), 6u);
  EXPECT_EQ(lang_enum::idx_using_str("NAME_SUB_1"), 0);
  // CONFIRM stands at positions 1 and 4; the later record replaces the key's entry, and the named
  // id follows it.
  EXPECT_EQ(lang_enum::idx_using_str("CONFIRM"), 4);
  EXPECT_EQ(lang_enum::CONFIRM, 4u);
  EXPECT_EQ(lang_enum::LEVEL_UP_RESULT, 5u);
  EXPECT_EQ(texts().get_text_using_str("CONFIRM"), "확인2");
  // Both records of the duplicate key stay reachable by position.
  EXPECT_EQ(texts().get_text(1), "확인");
  EXPECT_EQ(texts().get_text(4), "확인2");
  // The null element holds nothing and does not shift the records behind it.
  EXPECT_EQ(texts().get_text(2), "");
  EXPECT_EQ(texts().get_text(lang_enum::LEVEL_UP_RESULT), "{0}의 레벨이 {1}{2} 되었습니다.");
  // A record without text holds the empty text; its key still resolves.
  EXPECT_EQ(lang_enum::idx_using_str("NO_TEXT"), 3);
  EXPECT_EQ(texts().get_text_using_str("NO_TEXT"), "");
  // A named id that no record names keeps 0.
  EXPECT_EQ(lang_enum::EXIT, 0u);
}

TEST_F(LangTest, OutOfRangeIdsAndAnUnloadedTableGiveTheEmptyText) {
  EXPECT_EQ(texts().get_text(0), "");
  // A failed key lookup gives -1, while an unset named id reads 0; the two must not be confused.
  EXPECT_EQ(lang_enum::idx_using_str("CONFIRM"), -1);
  EXPECT_EQ(lang_enum::CONFIRM, 0u);

  texts().load_table(k_small_table);
  // The table has positions 0 to 5, so 6 is the first one past the end.
  EXPECT_EQ(texts().get_text(6), "");
  EXPECT_EQ(texts().get_text(1000000), "");
  // This is what a failed lookup's -1 becomes when passed on as an unsigned id, 4294967295; it has
  // to land out of range too.
  EXPECT_EQ(texts().get_text(static_cast<std::uint32_t>(-1)), "");
}

TEST_F(LangTest, MissingKeysGiveTheEmptyTextNotTheFirstParticle) {
  texts().load_table(k_small_table);
  struct case_t {
    std::string_view key;
    bool traced;
  };
  // Keys are case-sensitive, so "confirm" misses and is traced. The empty key and "-" give the
  // empty text without a trace.
  for (const case_t& c : {case_t{"NOT_A_KEY", true}, case_t{"confirm", true}, case_t{"", false}, case_t{"-", false}}) {
    traces_.clear();
    EXPECT_EQ(texts().get_text_using_str(c.key), "") << "key '" << c.key << "'";
    if (c.traced) {
      // Must be an ASSERT, since the next lines read the first element.
      ASSERT_EQ(traces_.size(), 1u) << c.key;
      EXPECT_NE(traces_[0].find(std::string(c.key)), std::string::npos);
      // rfind with start position 0 can match at the beginning alone, which makes this a
      // starts-with test.
      EXPECT_EQ(traces_[0].rfind("[lang_manager] ", 0), 0u);
    } else {
      EXPECT_TRUE(traces_.empty()) << "key '" << c.key << "'";
    }
  }
}

TEST_F(LangTest, UndecodableTablesAreTracedAndChangeNothing) {
  // In order: an array that is not closed, no input, an object where an array is expected, and a
  // trailing comma.
  for (std::string_view bad : {std::string_view("[{\"i\":\"CONFIRM\",\"s\":\"확인\"}"), std::string_view(""),
                               std::string_view("{\"i\":\"CONFIRM\"}"), std::string_view("[1,] ")}) {
    traces_.clear();
    texts().load_table(bad);
    EXPECT_EQ(texts().size(), 0u) << bad;
    EXPECT_EQ(lang_enum::CONFIRM, 0u);
    ASSERT_EQ(traces_.size(), 1u) << bad;
    EXPECT_EQ(traces_[0].rfind("[lang_manager] onLoadedFile error : ", 0), 0u) << traces_[0];
  }
}

TEST_F(LangTest, ASecondLoadWritesOverTheSameIds) {
  texts().load_table(k_small_table);
  // Two records overwrite positions 0 and 1; positions 2 to 5 keep the first table's texts.
  texts().load_table(R"([{"i":"NAME_SUB_1","s":"는"},{"i":"OTHER","s":"다른"}])");
  EXPECT_EQ(texts().get_text(0), "는");
  EXPECT_EQ(texts().get_text(1), "다른");
  EXPECT_EQ(texts().get_text(4), "확인2");  // beyond the second table: kept
  EXPECT_EQ(lang_enum::idx_using_str("OTHER"), 1);
  EXPECT_EQ(lang_enum::CONFIRM, 4u);
}

TEST_F(LangTest, OtherLanguageTypesLoadNothingAndKeepTheTexts) {
  // An unknown type still succeeds and is remembered, although no text is loaded for it.
  EXPECT_TRUE(texts().set_lang(1));
  EXPECT_EQ(texts().lang_type(), 1u);
  EXPECT_EQ(texts().size(), 0u);

  EXPECT_TRUE(texts().set_lang(lang_enum::LANG_KOR));
  const std::size_t loaded = texts().size();
  const std::string confirm = texts().get_text(lang_enum::CONFIRM);
  EXPECT_TRUE(texts().set_lang(7));
  EXPECT_EQ(texts().lang_type(), 7u);
  EXPECT_EQ(texts().size(), loaded);
  EXPECT_EQ(texts().get_text(lang_enum::CONFIRM), confirm);
}

TEST_F(LangTest, FillReplacesTheFirstOccurrenceOfEachPlaceholderInOrder) {
  struct case_t {
    std::string_view text;
    std::vector<std::string_view> values;
    std::string_view want;
  };
  const case_t cases[] = {
      {"{0}의 레벨이 {1}{2} 되었습니다.", {"베스크", "1,012", "가"}, "베스크의 레벨이 1,012가 되었습니다."},
      {"{0} and {0}", {"a"}, "a and {0}"},
      {"{1} before {0}", {"x", "y"}, "y before x"},
      {"no placeholder", {"x"}, "no placeholder"},
      {"{0}{1}", {"a"}, "a{1}"},
      {"{0}{1} {2}{3} {4}{5} {6}{7}", {"1", "일", "2", "시간", "3", "분", "4", "초"}, "1일 2시간 3분 4초"},
  };
  for (const auto& c : cases) {
    std::string got;
    // The values are passed as a braced list, whose length is fixed in the source, so each count
    // needs its own case. The default branch reads eight elements: a new row needs one, two, three
    // or eight values, or a case of its own.
    switch (c.values.size()) {
      case 1:
        got = lang_manager::fill(c.text, {c.values[0]});
        break;
      case 2:
        got = lang_manager::fill(c.text, {c.values[0], c.values[1]});
        break;
      case 3:
        got = lang_manager::fill(c.text, {c.values[0], c.values[1], c.values[2]});
        break;
      default:
        got = lang_manager::fill(c.text, {c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], c.values[5],
                                          c.values[6], c.values[7]});
    }
    EXPECT_EQ(got, c.want) << c.text;
  }
}

TEST_F(LangTest, FillKeepsThePairedParticleThatFollowsTheFilledValue) {
  // Each row is two pairs: the first holds the text and the value, the second holds the expected
  // result in its second half. A final consonant picks the first form, but 마을 ends in ㄹ and takes
  // 로, not 으로. A closing tag or quote between value and particle is looked through. Digits count
  // as read aloud: 114 ends in 사 and takes 가, 3 is 삼 and takes 이. Latin endings, or a space before
  // the pair, leave it unchanged.
  const std::pair<std::string_view, std::string_view> cases[][2] = {
      {{"{0}을(를) 모으세요.", "베리"}, {"", "베리를 모으세요."}},
      {{"{0}을(를) 모으세요.", "골드 <font color='#33FF00'>루비</font>"},
       {"", "골드 <font color='#33FF00'>루비</font>를 모으세요."}},
      {{"{0}(으)로 돌아가시겠습니까?", "드래곤의 방"}, {"", "드래곤의 방으로 돌아가시겠습니까?"}},
      {{"{0}(으)로 가요", "마을"}, {"", "마을로 가요"}},
      {{"{0}(으)로 가요", "스피"}, {"", "스피로 가요"}},
      {{"유물 '{0}'을(를) 획득했습니다.", "황금의 손"}, {"", "유물 '황금의 손'을 획득했습니다."}},
      {{"{0}이(가) 올랐습니다.", "스킬 114"}, {"", "스킬 114가 올랐습니다."}},
      {{"{0}이(가) 올랐습니다.", "레벨 3"}, {"", "레벨 3이 올랐습니다."}},
      {{"{0}과(와)의 대결", "라쿤"}, {"", "라쿤과의 대결"}},
      {{"{0}은(는) 안 됩니다.", "DPS"}, {"", "DPS은(는) 안 됩니다."}},
      {{"{0} 을(를)", "베리"}, {"", "베리 을(를)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lang_manager::fill(c[0].first, {c[0].second}), c[1].second) << c[0].first;
}

// The particle form each named record carries follows its Korean name's last syllable
// (1: it ends in a vowel).
TEST_F(LangTest, NamedRecordsCarryTheParticleFormOfTheirNames) {
  ASSERT_TRUE(texts().set_lang(lang_enum::LANG_KOR));
  for (const char* table : {"skill", "animal", "pet", "monster", "hero", "artifact", "game_object", "equipment_base",
                            "expedition", "monster_big", "tap_dragon"}) {
    // A table that is not carried is skipped, so its absence does not fail the test.
    if (!vesk::common_lib::data::embed_data::has(table)) continue;
    const auto rows = nlohmann::json::parse(vesk::common_lib::data::embed_data::get(table));
    for (const auto& row : rows) {
      if (!row.is_object() || !row.contains("n_s_t") || !row.contains("n") || !row["n"].is_string()) continue;
      const std::string name = texts().get_text_using_str(row["n"].get<std::string>());
      // Uses fill itself to judge the ending: 베리 becomes 베리를, the part behind the name is 를, so
      // the row must carry 1.
      const std::string filled = lang_manager::fill("{0}을(를)", {name});
      if (filled == name + "을(를)") continue;  // not a Korean ending
      const bool vowel = filled.substr(name.size()) == "를";
      EXPECT_EQ(row["n_s_t"].get<int>() == 1, vowel) << table << " " << row["n"] << " " << name;
    }
  }
}

// --- the table the program carries ------------------------------------------

bool has_hangul(const std::string& in_text) {
  // Hangul syllables U+AC00..U+D7A3 are EA B0 80 .. ED 9E A3 in UTF-8.
  for (std::size_t i = 0; i + 2 < in_text.size(); ++i) {
    // Plain char may be signed, and then a byte such as 0xEA would compare as negative.
    auto c = static_cast<unsigned char>(in_text[i]);
    // The lead byte decides: 확 is ED 99 95. Continuation bytes lie in 80..BF and cannot be
    // mistaken for one.
    if (c >= 0xEA && c <= 0xED) return true;
  }
  return false;
}

TEST_F(LangTest, EveryNamedIdResolvesToItsOwnKoreanRecord) {
  ASSERT_TRUE(texts().set_lang(lang_enum::LANG_KOR));
  const auto named_ids = lang_enum::named_ids();
  ASSERT_FALSE(named_ids.empty());
  EXPECT_GE(texts().size(), named_ids.size());

  // Labels that are Latin script in the game.
  const std::set<std::string_view> latin = {"ACC", "DPS", "GAME_CENTER", "LV", "OFF", "ON", "STAGE_ENG"};
  std::set<std::uint32_t> positions;
  for (const auto& named : named_ids) {
    // Also catches a named id without a record: its id stays 0 while the lookup gives -1.
    EXPECT_EQ(lang_enum::idx_using_str(named.name_), static_cast<int>(*named.id_)) << named.name_;
    const std::string& text = texts().get_text(*named.id_);
    EXPECT_FALSE(text.empty()) << named.name_;
    if (!latin.count(named.name_)) {
      EXPECT_TRUE(has_hangul(text)) << named.name_ << ": " << text;
    }
    positions.insert(*named.id_);
  }
  // The set drops repeated positions, so two ids with the same one make it smaller than the list.
  EXPECT_EQ(positions.size(), named_ids.size()) << "two named ids share a record";
}

// A particle written after a placeholder reads wrong for half the values ("베리를" but
// "골드를"): each text uses the paired form, consonant form first as the table writes
// it ("을(를)", "과(와)"), or a particle record instead.
TEST_F(LangTest, NoTextFixesAParticleAfterAPlaceholder) {
  ASSERT_TRUE(texts().set_lang(lang_enum::LANG_KOR));
  const std::string_view particles[] = {"은", "는", "이", "가", "을", "를", "와", "과"};
  const std::string_view vowel_forms[] = {"는(", "가(", "를(", "와("};
  for (std::uint32_t i = 0; i < texts().size(); ++i) {
    const std::string& text = texts().get_text(i);
    for (std::size_t at = text.find('}'); at != std::string::npos; at = text.find('}', at + 1)) {
      const std::string_view rest = std::string_view(text).substr(at + 1);
      for (auto p : particles) {
        // "을(를)" passes because a bracket follows the particle, while "을 " is reported. The match
        // is by prefix, so a word such as 이상 written directly after a placeholder is reported as
        // well.
        const bool fixed = rest.starts_with(p) && !rest.substr(p.size()).starts_with("(");
        EXPECT_FALSE(fixed) << i << ": " << text;
      }
      for (auto v : vowel_forms) EXPECT_FALSE(rest.starts_with(v)) << i << ": " << text;
    }
  }
}

TEST_F(LangTest, TheCarriedTableStartsWithTheParticlesAndKeepsTheGivenTexts) {
  ASSERT_TRUE(texts().set_lang(lang_enum::LANG_KOR));
  const char* particles[] = {"은", "는", "이", "가", "을", "를"};
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(texts().get_text(i), particles[i]) << i;
  EXPECT_EQ(lang_enum::NAME_SUB_1, 0u);
  EXPECT_EQ(lang_enum::NAME_SUB_6, 5u);

  struct case_t {
    // A reference to the id variable itself, which the load fills in; the check reads the loaded
    // position.
    const std::uint32_t& id;
    std::string_view text;
  };
  const case_t cases[] = {
      {lang_enum::CONFIRM, "확인"},
      {lang_enum::YES, "네"},
      {lang_enum::NO, "아니오"},
      {lang_enum::EXIT, "종료하시겠습니까?"},
      {lang_enum::NOT_ENOUGH_GOLD, "골드가 부족합니다."},
      {lang_enum::NOT_ENOUGH_RUBY, "스타스톤이 부족합니다."},
      {lang_enum::LEVEL_UP_RESULT, "{0}의 레벨이 {1}{2} 되었습니다."},
      {lang_enum::BOSS_APPEAR, "보스 몬스터 {0}{1} 출현했습니다!"},
      {lang_enum::PICK_DESC, "{0} 등급 이상의 {1} 중\n랜덤으로 소환됩니다."},
      {lang_enum::SKILL_BUY, "스킬 '{0}' 구매하였습니다."},
      {lang_enum::TIME_HOUR_BRIEF, "시간"},
      {lang_enum::GRADE_A, "전설"},
      {lang_enum::PAUSE, "설정, 메뉴"},
  };
  for (const auto& c : cases) EXPECT_EQ(texts().get_text(c.id), c.text);
  EXPECT_EQ(texts().get_text_using_str("CONFIRM"), "확인");
  // The text has no paired form after {1}, so the caller supplies the particle record: 10 is read
  // 십, ends in a consonant and takes 이, the text of NAME_SUB_3.
  EXPECT_EQ(lang_manager::fill(texts().get_text(lang_enum::LEVEL_UP_RESULT),
                               {"베스크", "10", texts().get_text(lang_enum::NAME_SUB_3)}),
            "베스크의 레벨이 10이 되었습니다.");
}

}  // namespace
}  // namespace vesk::logic::lang
