/*
 * Checks the skill, styling and berry records of a unit: what they read from json and write back,
 * which changes they refuse, and how check_exception repairs what no longer holds. The fixture
 * fakes the skill and dungeon services, so a test decides which skills are learned and which tower
 * stage is reached. The berry cap tests set the stage, load a record and then call
 * check_exception, because load takes ratios above the cap as they are and only the check lowers
 * them. Cuts are announced in a popup, which is read back through the shared popup manager.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_etc_manager.h"
#include "obj/unit/info/unit_berry_info.h"
#include "obj/unit/info/unit_skill_info.h"
#include "obj/unit/info/unit_styling_info.h"
#include "support/fake_services.h"
#include "support/hub_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/hero_berry_reset/hero_berry_reset.h"

namespace {

using nlohmann::json;
using vesk::common_lib::popup::popup_enums;
using vesk::obj::unit::info::unit_berry_info;
using vesk::obj::unit::info::unit_skill_info;
using vesk::obj::unit::info::unit_styling_info;
using vesk::ui::popup::gpu::popup_manager;

class unit_infos : public battle_units_test::unit_hub_fixture {
 protected:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    // Skills 12 and 40 are learned; 40 is passive (use type 1), 12 active.
    vesk::test::fake<vesk::test::fake_skill>().on_is_skill_learned = [](int in_i) { return in_i == 12 || in_i == 40; };
    vesk::test::fake<vesk::test::fake_skill>().on_get_use_type = [](int in_i) -> std::optional<int> {
      if (in_i == 12) return 0;
      if (in_i == 40) return 1;
      return std::nullopt;
    };
  }
  // The stage is captured by value and each call replaces the fake's answer, so one test can move
  // through several stages. Dungeons other than 24 stay at 0.
  void set_tower_stage(int in_stage) {
    vesk::test::fake<vesk::test::fake_dungeon>().on_get_current_stage = [in_stage](int in_d) {
      return in_d == 24 ? in_stage : 0;
    };
  }
  bool popup_shown() { return popup_manager::getInstance().get_popup(popup_enums::POPUP_HERO_BERRY_RESET) != nullptr; }
  // Gives an empty string when no notice is up or the popup is of another type, so a missing
  // notice fails the text check instead of dereferencing null.
  std::string popup_text() {
    auto w = std::dynamic_pointer_cast<vesk::ui::popups::hero_berry_reset::hero_berry_reset>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_HERO_BERRY_RESET));
    return w ? w->text() : "";
  }
};

TEST_F(unit_infos, skill_slots_save_load_and_equip_rules) {
  unit_skill_info s;
  EXPECT_EQ(s.save(), json::parse(R"({"0":-1,"1":-1,"2":-1,"3":-1})"));
  EXPECT_TRUE(s.is_empty());

  EXPECT_TRUE(s.equip(0, 12));
  EXPECT_FALSE(s.equip(0, 12));  // already there
  EXPECT_TRUE(s.equip(1, 12));   // the record itself allows a skill in two slots
  EXPECT_FALSE(s.equip(2, 7));   // not learned
  EXPECT_FALSE(s.equip(9, 40));  // no such slot
  EXPECT_FALSE(s.equip(2, -1));
  // Skill 12 sits in slots 0 and 1 at this point, and the lower slot is the one reported.
  EXPECT_EQ(s.get_slot_index(12), 0);
  EXPECT_TRUE(vesk::logic::game::game_etc_manager::getInstance().did_change_pvp_info());

  // Loading replaces the whole record: slot 1 held 12 and is missing from the json, so it goes
  // back to -1. It does not apply the rules of equip either, as the unlearned skills 5 and 9 are
  // taken, and slot 7 is added and saved again.
  json rec = json::parse(R"({"0":5,"7":9})");
  ASSERT_TRUE(s.load(&rec));
  EXPECT_EQ(s.get_skill_index(0), 5);
  EXPECT_EQ(s.get_skill_index(1), -1);
  EXPECT_EQ(s.get_skill_index(7), 9);
  EXPECT_EQ(s.save(), json::parse(R"({"0":5,"1":-1,"2":-1,"3":-1,"7":9})"));
  EXPECT_FALSE(s.load(nullptr));

  // The flag is lowered first to show that even an unequip that finds no such slot raises it.
  vesk::logic::game::game_etc_manager::getInstance().set_did_change_pvp_info(false);
  EXPECT_FALSE(s.unequip(5));
  EXPECT_TRUE(vesk::logic::game::game_etc_manager::getInstance().did_change_pvp_info());
}

TEST_F(unit_infos, skill_repair_drops_unlearned_and_on_the_pvp_set_active_skills) {
  unit_skill_info s;
  json rec = json::parse(R"({"0":12,"1":40,"2":77})");  // 77 is no longer learned
  s.load(&rec);
  EXPECT_TRUE(s.check_exception(false));
  EXPECT_EQ(s.save(), json::parse(R"({"0":12,"1":40,"2":-1,"3":-1})"));
  // The result tells whether this call changed something, so a second pass over a repaired record
  // gives false.
  EXPECT_FALSE(s.check_exception(false));
  EXPECT_TRUE(s.check_exception(true));  // the active skill 12 leaves the PvP set
  EXPECT_EQ(s.get_skill_index(0), -1);
  EXPECT_EQ(s.get_skill_index(1), 40);
  EXPECT_FALSE(s.check_exception(true));

  unit_skill_info copy;
  EXPECT_TRUE(copy.clone(&s));
  EXPECT_EQ(copy.save(), s.save());
}

TEST_F(unit_infos, styling_record) {
  unit_styling_info st;
  json empty = json::object();
  // An empty object is a valid record; the missing index reads as -1, which equip itself refuses.
  EXPECT_TRUE(st.load(&empty));
  EXPECT_EQ(st.equip_index(), -1);
  EXPECT_FALSE(st.equip(-1));
  EXPECT_TRUE(st.equip(4));
  EXPECT_EQ(st.save(), json::parse(R"({"e_i":4})"));
}

TEST_F(unit_infos, berry_ratios_load_add_and_save) {
  unit_berry_info b;
  json wrong = json::parse(R"({"a_a":0.5,"d_a":"x"})");
  EXPECT_FALSE(b.load(&wrong)) << "a ratio that is no number does not read";
  EXPECT_DOUBLE_EQ(b.atk_add_ratio(), 0) << "and nothing of it is taken";
  json rec = json::parse(R"({"a_a":0.1,"d_a":null,"h_a":0.02})");
  ASSERT_TRUE(b.load(&rec));
  EXPECT_DOUBLE_EQ(b.atk_add_ratio(), 0.1);
  EXPECT_DOUBLE_EQ(b.def_add_ratio(), 0);  // null: not-a-number as written
  EXPECT_FALSE(b.add_hp_ratio(0));
  EXPECT_FALSE(b.add_hp_ratio(-0.01));
  // Adds to the loaded value and does not replace it: 0.02 + 0.01 = 0.03. Zero and negative
  // amounts were refused above and left it alone.
  EXPECT_TRUE(b.add_hp_ratio(0.01));
  EXPECT_DOUBLE_EQ(b.hp_add_ratio(), 0.03);
  // All five ratios are written, including those the json left out. The plain 0 matches a stored
  // 0.0 because the json library compares numbers by value.
  EXPECT_EQ(b.save(), json::parse(R"({"a_a":0.1,"d_a":0,"sa_a":0,"sd_a":0,"h_a":0.03})"));
}

struct berry_cap_case {
  int tower_stage;
  // In the order attack, defence, skill attack, skill defence, hp; the got array in the test has
  // to keep the same order.
  double caps[5];
};

TEST_F(unit_infos, berry_cap_follows_the_tower_stage) {
  // The rows fit a round of 15 stages that raises each ratio by 0.01, the first three earlier than
  // the last two. 1000 is 66 rounds and 10 stages, so all have 0.66 and the first three one step
  // more; stage 9 shows the same lead within the first round.
  const berry_cap_case cases[] = {
      {1000, {0.67, 0.67, 0.67, 0.66, 0.66}},
      {15, {0.01, 0.01, 0.01, 0.01, 0.01}},
      {9, {0.01, 0.01, 0.01, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tower_stage);
    set_tower_stage(c.tower_stage);
    // Each case needs a fresh record, since check_exception lowers the ratios in place.
    unit_berry_info b;
    json rec = json::parse(R"({"a_a":0.9,"d_a":0.9,"sa_a":0.9,"sd_a":0.9,"h_a":0.9})");
    b.load(&rec);
    EXPECT_TRUE(b.check_exception(false));
    const double got[5] = {b.atk_add_ratio(), b.def_add_ratio(), b.skill_atk_add_ratio(), b.skill_def_add_ratio(),
                           b.hp_add_ratio()};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(got[i], c.caps[i], 1e-9) << i;
  }
}

TEST_F(unit_infos, berry_cap_lists_each_cut_in_the_notice) {
  set_tower_stage(1000);
  unit_berry_info b;
  // Two ratios lie above their caps, 0.7 over 0.67 and 0.665 over 0.66, and 0.5 lies below, so the
  // notice must name the first two and leave hp out.
  json rec = json::parse(R"({"a_a":0.7,"sd_a":0.665,"h_a":0.5})");
  b.load(&rec);
  ASSERT_TRUE(b.check_exception(false));
  EXPECT_TRUE(popup_shown());
  const std::string text = popup_text();
  EXPECT_EQ(text, b.last_message());
  EXPECT_NE(text.find("공격력 : 70% -> 67%"), std::string::npos) << text;
  EXPECT_NE(text.find("마법 방어력 : 66.5% -> 66%"), std::string::npos) << text;
  EXPECT_EQ(text.find("체력"), std::string::npos) << text;  // 0.5 is under its cap
  EXPECT_DOUBLE_EQ(b.hp_add_ratio(), 0.5);
  // At the cap nothing changes and no notice comes.
  popup_manager::getInstance().clear();
  // The popup manager was cleared just before, so a popup found now could only come from this
  // second check.
  EXPECT_FALSE(b.check_exception(true));
  EXPECT_FALSE(popup_shown());

  // A ratio of exactly one step stays at tower stage 15.
  set_tower_stage(15);
  unit_berry_info one;
  json r1 = json::parse(R"({"h_a":0.01})");
  one.load(&r1);
  // The ratio equals the cap of 0.01, so this guards the boundary: a comparison that cut at
  // equality, or lost the step to rounding, would report a change here.
  EXPECT_FALSE(one.check_exception(false));
  EXPECT_DOUBLE_EQ(one.hp_add_ratio(), 0.01);
}

TEST_F(unit_infos, berry_cut_to_zero_before_the_first_step_is_reported) {
  set_tower_stage(2);  // no step yet: every cap is 0
  unit_berry_info b;
  json rec = json::parse(R"({"d_a":0.05})");
  b.load(&rec);
  EXPECT_TRUE(b.check_exception(true));  // a lowered ratio must reach the caller's save
  EXPECT_DOUBLE_EQ(b.def_add_ratio(), 0);
  EXPECT_TRUE(popup_shown());
  EXPECT_NE(popup_text().find("방어력 : 5% -> 0%"), std::string::npos) << popup_text();
  // Nothing left to cut: no change, no notice.
  EXPECT_FALSE(b.check_exception(false));
}

}  // namespace
