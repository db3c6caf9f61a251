// The skill part of the global buffs (passives and the monster skill of the set in
// use, per side and dungeon) and the skill texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/skill_fixture.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/monster/logic/data/monster_special_ability_local_data.h"
#include "support/test_tables.h"

namespace {

using vesk::logic::global_buff::global_buff_stat_manager;

// Null means that nothing is filed under this side, dungeon and ability. The tests rely on that to
// tell an entry left out of a rebuild from one that is present.
const vesk::logic::ability::ability_stat_data* filed(int in_team, int in_dungeon, int in_ability) {
  return global_buff_stat_manager::getInstance().get_ability(in_team, in_dungeon, in_ability);
}

class skill_buffs : public vesk::test::skill_fixture {};

// Side 1 is the player and side 2 the opponent. The dungeon key of the player's part follows the
// shown stage, so the entry is looked up under 1 after show_stage(1).
TEST_F(skill_buffs, passives_in_any_slot_of_the_set_in_use_file_their_global_ability) {
  show_stage(1);
  // Skill 80 grants ability 194; skill 10 is active.
  for (int s : {80, 10}) ASSERT_NE(learned().add_item(s, false, true), nullptr);
  // The first argument is the set, where -1 stands for the set in use; the slot and then the skill
  // follow.
  ASSERT_TRUE(sets().equip_skill(-1, 0, 80));
  ASSERT_TRUE(sets().equip_skill(-1, 1, 10));
  ASSERT_TRUE(skills().refresh_global_buff(false));
  const auto* hp = filed(1, 1, 194);
  ASSERT_NE(hp, nullptr) << "a passive in slot 0 counts";
  EXPECT_DOUBLE_EQ(hp->ratio(), learned().get_info(80)->ratio());
  // Rebuilding the player's side must not leak into the opponent's part, which sits under side 2
  // and dungeon 34.
  EXPECT_EQ(filed(2, 34, 194), nullptr);

  // A skill no longer learned files nothing, at the next rebuild.
  ASSERT_TRUE(learned().remove_item(80));
  // No unequip was called for skill 80, so it is the check against the learned skills that keeps
  // it out of this rebuild.
  ASSERT_TRUE(skills().refresh_global_buff(false));
  EXPECT_EQ(filed(1, 1, 194), nullptr);

  // A stage without the heroine is emptied and stays empty.
  ASSERT_NE(learned().add_item(80, false, true), nullptr);
  // The passive slot is opened, slot 0 is emptied, and only then does skill 80 go into slot 3. The
  // entry found afterwards can therefore come from slot 3 alone.
  learned().set_has_passive_slot(true, false);
  ASSERT_TRUE(sets().unequip_skill_using_slot(-1, 0));
  ASSERT_TRUE(sets().equip_skill(-1, 3, 80));
  EXPECT_NE(filed(1, 1, 194), nullptr) << "an equip rebuilds the part";
  show_stage(33);
  // False reports that no part was built for this stage, although skill 80 is still learned and
  // equipped.
  EXPECT_FALSE(skills().refresh_global_buff(false));
  EXPECT_EQ(filed(1, 33, 194), nullptr);
}

TEST_F(skill_buffs, a_monster_skill_files_the_special_abilities_of_its_level) {
  // Skill 14 brings monster 48; its specials are enabled at levels 1, 5 and 10.
  ASSERT_TRUE(::vesk::test::load_test_table(
      vesk::obj::monster::logic::data::monster_special_ability_local_data::getInstance(),
      R"([{"m_i":48,"l_ab1_i":194,"l_ab1_r":0.1,"l_ab1_p":1,"l_ab1_l":1,"l_ab2_i":195,"l_ab2_r":0.2,"l_ab2_p":1,)"
      R"("l_ab2_l":5,"l_ab3_i":196,"l_ab3_r":0.3,"l_ab3_p":1,"l_ab3_l":10}])"));
  // The stage is set before the equip because the equip files the abilities under the dungeon
  // shown at that moment.
  show_stage(1);
  ASSERT_NE(learned().add_item(14, false, true), nullptr);
  // A learned skill starts at level 1, so the four passes end at level 5. That is exactly the
  // threshold of ability 195, which shows that the comparison includes the level itself.
  for (int i = 1; i < 5; ++i) ASSERT_TRUE(learned().get_info(14)->level_up());
  // The equip comes after the level-ups and triggers the rebuild, so no explicit refresh is needed
  // before the lookups.
  ASSERT_TRUE(sets().equip_skill(-1, 2, 14));
  EXPECT_TRUE(skills().has_monster_skill_special_ability(14));
  ASSERT_NE(filed(1, 1, 194), nullptr);
  // The value is the ability's own ratio from the monster row (0.1), not the ratio of skill 14.
  EXPECT_DOUBLE_EQ(filed(1, 1, 194)->ratio(), 0.1);
  EXPECT_NE(filed(1, 1, 195), nullptr);
  EXPECT_EQ(filed(1, 1, 196), nullptr) << "enabled only at level 10";
}

TEST_F(skill_buffs, the_opponents_part_is_filed_under_the_pvp_dungeon_from_its_set_0) {
  // Stage 35 is shown, yet the entry is expected under 34. The opponent's key is fixed and does
  // not follow the shown stage as the player's does.
  show_stage(35);
  // The opponent's learned skills go in before its sets, because loading the sets drops each skill
  // the opponent has not learned.
  ASSERT_TRUE(vesk::contents::skill::logic::data::save_data::getInstance().set_info_enemy(
      nlohmann::json{{"i", {{"80", {{"l", 2}}}}}}));
  ASSERT_TRUE(vesk::contents::skill::logic::data::save_data_set::getInstance().set_info_enemy(
      nlohmann::json{{"i", {{"0", {{"s_i", {{"0", 80}}}}}}}, {"e_i", {{"c_s_i", 0}}}}));
  // Confirms that skill 80 survived the set load in slot 0. Without this check, a missing buff
  // could not be told from a dropped skill.
  ASSERT_EQ(skills().get_equip_index_enemy(0), 80);
  EXPECT_TRUE(skills().refresh_global_buff_enemy());
  EXPECT_NE(filed(2, 34, 194), nullptr);
  EXPECT_EQ(filed(2, 35, 194), nullptr);
}

class skill_texts : public vesk::test::skill_fixture {
 protected:
  // Expected phrases are read from the same language table as the code under test, so rewording a
  // phrase does not break these tests; only a wrong key does.
  static std::string text(const char* in_key) {
    return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }
};

TEST_F(skill_texts, target_phrases_follow_the_side_and_a_passive_speaks_of_its_own) {
  // Type 0 shows how the side decides: 1 speaks of the monsters and 0 of all. With side -1 the use
  // type decides instead, where 0 gives the monsters and 1 gives all.
  struct row {
    int type, team, use_type;
    const char* key;  // nullptr: no phrase
  };
  const row rows[] = {
      {0, 1, 0, "TARGET_TYPE_MONSTER_ALL"},  {0, 0, 0, "TARGET_TYPE_ALL"}, {0, -1, 1, "TARGET_TYPE_ALL"},
      {3, 1, 0, "TARGET_TYPE_MYSELF"},       {13, 1, 0, "HERO"},           {23, 1, 0, "TARGET_TYPE_PET_RACCOON_TYPE"},
      {0, -1, 0, "TARGET_TYPE_MONSTER_ALL"}, {7, 0, 0, nullptr},           {15, 1, 0, nullptr},
  };
  for (const auto& r : rows)
    EXPECT_EQ(skills().str_target_type(r.type, r.team, r.use_type), r.key ? text(r.key) : "")
        << r.type << "/" << r.team << "/" << r.use_type;
}

// After the skill index come ratio {0}, probability {1}, cooldown {2} and duration {3}. For skill
// 3, 0.155 becomes 15.5%, 0.8 becomes 80%, 12.25 is rounded to 12.3 and 2.5 stays as it is.
TEST_F(skill_texts, descriptions_fill_each_number_once_in_its_form) {
  // "{1}% 확률로 ... (효과 {0}%, {3}초 지속, 대기 {2}초)"; skill 45's ratio is a plain number.
  EXPECT_EQ(skills().str_desc(3, 0.155, 0.8, 12.25, 2.5, 2),
            "80% 확률로 보호막을 씌워 받는 피해를 막아 줍니다. (효과 15.5%, 2.5초 지속, 대기 12.3초)");
  // Ratio 3 is printed as 3 and not as 300%, while the probability of 1 still becomes 100%. Whole
  // numbers carry no decimals.
  EXPECT_EQ(skills().str_desc(45, 3, 1, 20, 5, 0),
            "100% 확률로 적의 공격을 자신에게 끌어모읍니다. (효과 3, 5초 지속, 대기 20초)");
  // An index without a skill record gives an empty text, both below the range and above it.
  EXPECT_EQ(skills().str_desc(-1, 1, 1, 1, 1, 0), "");
  EXPECT_EQ(skills().str_desc(9999, 1, 1, 1, 1, 0), "");
  // The cooldown line keeps both decimals of 12.25, unlike the description, which rounds to one.
  EXPECT_EQ(skills().str_cooltime(12.25), text("COOLTIME") + " 12.25" + text("TIME_SEC_BRIEF"));
  EXPECT_EQ(skills().str_name(10), text("SKILL_FIREBALL"));
  EXPECT_EQ(skills().str_name(-1), "");
  // A shop skill not learned shows its row's level-1 values: skill 3 at ratio 1.
  EXPECT_EQ(skills().str_desc_skill_hero(3),
            "100% 확률로 보호막을 씌워 받는 피해를 막아 줍니다. (효과 100%, 3초 지속, 대기 25초)");
}

}  // namespace
