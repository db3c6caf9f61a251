// Description texts of ability values and ranges: number forms, plain-value ids,
// ranges, colour wrapping, the summon text and the pet name.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/ability/ability_stat_minmax_data.h"
#include "logic/ability/local_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_stat_ratio.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/skill_tables.h"

using namespace vesk::logic::ability;

namespace {

// A summoned unit's record with its stat shares.
struct summon_row : vesk::obj::unit::data::unit_local_data {
  summon_row() {
    make_stat_ratio();
    stat_ratio_->load(nlohmann::json{{"a_r", 0.5}, {"de_r", 0.25}, {"sa_r", 0.1}, {"sd_r", 0.2}, {"h_r", 1}});
  }
};

class ability_text : public ::testing::Test {
 protected:
  void SetUp() override {
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    local_data::getInstance().clear();     // descriptions are read with the rows
    vesk::test::install_unit_providers();  // the units' names
  }
  void TearDown() override {
    // A test may have loaded a table of its own: the next reader loads the real one again.
    local_data::getInstance().clear();
    vesk::logic::services::registry::reset();
  }
  static std::string desc(int id) { return ability_manager::getInstance().str_desc(id); }
  static std::string fill(std::string t, const std::vector<std::pair<std::string, std::string>>& in_values) {
    for (const auto& [k, v] : in_values) {
      auto at = t.find(k);
      if (at != std::string::npos) t.replace(at, k.size(), v);
    }
    return t;
  }
};

}  // namespace

TEST_F(ability_text, value_texts) {
  auto& m = ability_manager::getInstance();
  // Id 8: a percentage ratio with probability, cooltime and duration; a value the
  // ability does not have (-1) leaves the note instead of reading "-1초".
  EXPECT_EQ(m.str_ability(8, 0.0625, 1, 2.25, 3),
            fill(desc(8), {{"{0}", "6.3"}, {"{1}", "100"}, {"{2}", "2.3"}, {"{3}", "3"}}));
  struct missing {
    double cooltime, duration;
    const char* note;
  };
  for (const missing& c : {missing{2.25, -1, "(효과 6.3%, 쿨타임 2.3초)"}, missing{-1, 3, "(효과 6.3%, 지속 3초)"},
                           missing{-1, -1, "(효과 6.3%)"}}) {
    const std::string text = m.str_ability(8, 0.0625, 1, c.cooltime, c.duration);
    EXPECT_NE(text.find(c.note), std::string::npos) << text;
    EXPECT_EQ(text.find("-1"), std::string::npos) << text;
  }
  // Id 27: a plain number in seconds, one decimal.
  EXPECT_EQ(m.str_ability(27, 1.25, 1, -1, -1), fill(desc(27), {{"{0}", "1.3"}}));
  EXPECT_EQ(m.str_ability(27, 1.5, 1, -1, -1), fill(desc(27), {{"{0}", "1.5"}}));
  // Colour wraps the four values, never the pet name.
  EXPECT_EQ(m.str_ability(8, 0.5, 0.3, 4, 2, -1, "ff0000"), fill(desc(8), {{"{0}", "<font color='#ff0000'>50</font>"},
                                                                           {"{1}", "<font color='#ff0000'>30</font>"},
                                                                           {"{2}", "<font color='#ff0000'>4</font>"},
                                                                           {"{3}", "<font color='#ff0000'>2</font>"}}));
  // Pet-name ids: the name of the pet the ability names; the ratio filled.
  EXPECT_EQ(m.str_ability(410, 0.1, 1, -1, -1), fill(desc(410), {{"{5}", "로엔"}, {"{0}", "10"}}));
  ability_stat_data v(8, 0.125, 0.5, 3, 1);
  EXPECT_EQ(m.str_ability_using_data(&v), m.str_ability(8, 0.125, 0.5, 3, 1));
  EXPECT_EQ(m.str_ability_using_data(nullptr), "");
  EXPECT_EQ(m.str_ability(-1, 1, 1, 1, 1), "");
  EXPECT_EQ(m.str_ability(474, 1, 1, 1, 1), "");
}

TEST_F(ability_text, range_texts) {
  auto& m = ability_manager::getInstance();
  EXPECT_EQ(m.str_ability_minmax(8, 0.125, 0.25, 0.5, 0.5, 2, 3, -1, -1),
            fill(desc(8), {{"{0}", "12~25"}, {"{1}", "50"}, {"{2}", "2~3"}, {"{3}", "-1"}}));
  EXPECT_EQ(m.str_ability_minmax(8, 0.121, 0.129, 0.5, 0.6, 2, 2, 1, 1.25),
            fill(desc(8), {{"{0}", "12"}, {"{1}", "50~60"}, {"{2}", "2"}, {"{3}", "1~1.3"}}));
  EXPECT_EQ(m.str_ability_minmax(27, 1.25, 2, 1, 1, -1, -1, -1, -1), fill(desc(27), {{"{0}", "1.25~2"}}));
  ability_stat_minmax_data r(27, 2, 2, 1, 1, -1, -1, -1, -1);
  EXPECT_EQ(m.str_ability_minmax_using_data(&r), fill(desc(27), {{"{0}", "2"}}));
  EXPECT_EQ(m.str_ability_minmax_using_data(nullptr), "");
  EXPECT_EQ(m.str_ability_minmax(-3, 0, 0, 0, 0, 0, 0, 0, 0), "");
}

TEST_F(ability_text, the_skill_placeholder_takes_the_named_skills_name) {
  vesk::test::load_skill_tables();
  // A row whose description has a {4}: ability 0 of this table.
  ASSERT_TRUE(local_data::getInstance().load_text(R"([{"i":0,"d":"PET_COMPOSE_ACTION_DESC"}])"));
  const std::string name = vesk::contents::skill::logic::skill_manager::getInstance().str_name(14);
  ASSERT_FALSE(name.empty());
  auto& m = ability_manager::getInstance();
  const std::string text = m.str_ability(0, 1, 1, 1, 1, 14, "");
  EXPECT_EQ(text.substr(text.size() - name.size()), name) << text;
  EXPECT_EQ(text.find("{4}"), std::string::npos);
  const std::string none = m.str_ability(0, 1, 1, 1, 1, -1, "");
  EXPECT_EQ(none.find(name), std::string::npos);
  EXPECT_EQ(none.find("{4}"), std::string::npos);
  vesk::test::clear_skill_tables();
}

TEST_F(ability_text, summon_ids_show_the_summoned_share) {
  auto rec = std::make_shared<summon_row>();
  vesk::test::fake<vesk::test::fake_unit_record>().on_get_unit_local_data =
      [rec](int kind, int index) -> const vesk::obj::unit::data::unit_local_data* {
    return kind == 2 && index == 9 ? rec.get() : nullptr;
  };
  auto& m = ability_manager::getInstance();
  const std::string text = m.str_ability(21, 0.3, 1, 10, -1);
  EXPECT_EQ(text.find("30"), std::string::npos) << text;  // the ratio is not shown
  const std::string share = vesk::logic::lang::lang_manager::fill(
      vesk::logic::lang::lang_manager::getInstance().get_text_using_str("SUMMON_RATIO"),
      {"50", "25", "10", "20", "100"});
  EXPECT_NE(text.find(share), std::string::npos) << text;
  // Without its unit record the ordinary ratio text stands.
  EXPECT_NE(m.str_ability(54, 0.3, 1, 10, -1).find("30"), std::string::npos);
}
