// Learned skills and skill sets: levels and derived values, cooldown reductions, the
// equip checks, the set in use, opponent copies, and the three save groups through
// the cipher and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/util/util_take.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "platform/core/event_dispatcher.h"
#include "service_installer.h"
#include "support/fake_services.h"
#include "support/server/net_test_env.h"

namespace sk = vesk::contents::skill::logic;
using nlohmann::json;
using sk::info::skill_info_manager;
using sk::set_info::skill_set_info_manager;

namespace {

class empty_stage : public vesk::common_lib::stage::stage_abstract {
 protected:
  // Nothing has to load, so the stage reports itself complete at once and is usable right after
  // the change.
  void init() override { complete_load(); }
};

// Makes in_id the shown stage (a registry of empty stages is built on first use).
void show_stage(unsigned in_id) {
  auto& m = vesk::common_lib::stage::stage_manager::getInstance();
  // Stages are built once per process; a later test finds them and only switches.
  if (!m.get_stage(in_id)) {
    m.set_stage_factory([](unsigned) { return vesk::platform::make_node<empty_stage>(); });
    m.build_stages();
  }
  m.change_stage(in_id);
}

class skill_store : public vesk::test::net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    // Loaded for every test: other tests of the process empty these tables, so a load
    // kept from the first test would leave later ones without their rows.
    ASSERT_TRUE(::vesk::obj::unit::skill_record::active_data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::passive_data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_monster_data::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
    // Installs the game's own services, because the service, reward and hero tests go through them
    // and not through the managers directly.
    vesk::service_installer::install();
    skills().reset();
    skills().reset_enemy();
    sets().reset();
    sets().reset_enemy();
  }
  void TearDown() override {
    skills().reset();
    sets().reset();
    net_test::TearDown();
  }
  static skill_info_manager& skills() { return skill_info_manager::getInstance(); }
  static skill_set_info_manager& sets() { return skill_set_info_manager::getInstance(); }
  // Returns the record as it lies in the store, still ciphered, so tests can look at the raw text
  // and put it back later.
  static std::string stored(const char* in_name) {
    return vesk::common_lib::save_data::local_obj().load(in_name, "/", "e");
  }
};

TEST_F(skill_store, saved_levels_are_repaired_and_values_derived) {
  // Skill 10: r 1.8 + 0.01 a level, cap 50. Skill 3 (shield): table cap 30.
  const json saved = {{"10", {{"l", 11}}}, {"4", json::object()}, {"13", {{"l", 0}}},
                      {"0", {{"l", 60}}},  {"3", {{"l", 15}}},    {"77", {{"l", 4}}}};
  // The saved object mixes sound and damaged levels: a missing level and a 0 both become 1, and
  // one above the table maximum is lowered to it.
  ASSERT_TRUE(skills().load_info(&saved));
  // Level 11 is ten steps above level 1: 1.8 + 10 * 0.01 = 1.9. The ratio is worked out on load,
  // as the save holds only the level.
  EXPECT_DOUBLE_EQ(skills().get_info(10)->ratio(), 1.9);
  EXPECT_DOUBLE_EQ(skills().get_info(10)->cooltime(), 20);
  EXPECT_DOUBLE_EQ(skills().get_info(10)->duration(), -1);
  EXPECT_DOUBLE_EQ(skills().get_info(10)->probability(), 1);
  EXPECT_EQ(skills().get_level(4), 1);
  EXPECT_EQ(skills().get_level(13), 1);
  EXPECT_EQ(skills().get_level(0),
            sk::skill_manager::getInstance().get_skill_hero_data_using_skill_index(0)->max_level());
  EXPECT_EQ(skills().get_level(3), 15) << "the load caps the shield at its table maximum only";
  EXPECT_EQ(skills().get_level(77), 4) << "a skill no shop sells keeps its level";
  // Without a shop row there is nothing to derive from, so the ratio stays 0.
  EXPECT_DOUBLE_EQ(skills().get_info(77)->ratio(), 0);
  // -1 means not learned, which keeps it apart from a real level, since those start at 1.
  EXPECT_EQ(skills().get_level(5), -1);
  EXPECT_EQ(skills().index_vec().size(), 6u);

  // The shield never passes level 10 by levelling; others stop at their cap.
  auto shield = skills().add_item(int32_t(::vesk::obj::unit::skill_record::skill_enum::INDEX_SHIELD), false, true);
  EXPECT_EQ(shield, nullptr) << "already learned";
  auto info = skills().get_info(3);
  // At level 15 the shield is under its table cap of 30 but already above the limit of 10 for
  // levelling, so the call is refused.
  EXPECT_FALSE(info->level_up());
  // The shield has to be removed first, because add_item answers null for a skill already in the
  // store. A second removal finds nothing and returns false.
  ASSERT_TRUE(skills().remove_item(3));
  EXPECT_FALSE(skills().remove_item(3));
  info = skills().add_item(3, true, true);
  // Nine of the twenty calls succeed, from level 1 to 10, and the rest change nothing.
  for (int i = 0; i < 20; ++i) info->level_up();
  EXPECT_EQ(info->level(), 10);
  // Skill 0 was saved at level 60 and lowered to its cap on load, so it has no level left to gain.
  EXPECT_FALSE(skills().get_info(0)->level_up());

  // A monster skill derives its monster's shares (row 0: attack 0.95 + 0.01 a level).
  auto asmo = skills().add_item(int32_t(::vesk::obj::unit::skill_record::skill_enum::INDEX_MONSTER_ASMO), false, true);
  ASSERT_TRUE(asmo->level_up());
  // One level above the first: 0.95 + 0.01 = 0.96.
  EXPECT_DOUBLE_EQ(asmo->attack_ratio(), 0.96);
  EXPECT_DOUBLE_EQ(asmo->hp_ratio(), 0.91);
}

TEST_F(skill_store, cooltime_reductions_floor_at_two_seconds) {
  struct row {
    int index;
    double ratio;
    int sec;
    double base, want;
  };
  // The share comes off first and then the seconds: 20 * 0.7 - 3 = 11. With 5 * 0.5 - 3 = -0.5 the
  // floor of 2 applies. Skill index -1 returns its base untouched, even below the floor, whereas
  // skill 10 has 1.5 raised to 2 without any reduction.
  for (const row r : {row{10, 0.3, 3, 20, 11}, row{10, 0.5, 3, 5, 2}, row{10, 0, 0, 0.5, -1}, row{-1, 0.9, 9, 1.5, 1.5},
                      row{10, 0, 0, 1.5, 2}, row{10, 0, 0, 30, 30}})
    EXPECT_DOUBLE_EQ(skills().get_cooltime(r.index, r.ratio, r.sec, r.base), r.want) << r.base;
}

TEST_F(skill_store, equips_pass_the_set_checks) {
  // Skills 3 and 68 are the pair that excludes each other; 10 is active, 80 passive and 14 a
  // monster skill, one for each kind of check.
  for (int s : {3, 68, 10, 80, 14}) ASSERT_NE(skills().add_item(s, false, true), nullptr);

  EXPECT_FALSE(sets().equip_skill(-1, 0, 20)) << "not learned";
  ASSERT_TRUE(sets().equip_skill(-1, 0, 3));
  EXPECT_FALSE(sets().equip_skill(-1, 0, 3)) << "already in that slot";
  // The shield/clocking pair: never both in the normal slots, never outside them.
  for (int slot_skill : {68, 3}) EXPECT_FALSE(sets().equip_skill(-1, 1, slot_skill)) << slot_skill;
  // Slot 2 is kept for monster skills, and the pair is barred from slot 3 in the next check as
  // well.
  EXPECT_FALSE(sets().equip_skill(-1, 2, 68));
  EXPECT_FALSE(sets().equip_skill(-1, 3, 3));
  // Puts skill 10 next to the shield in the set in use, which is what the clone into set 2 copies
  // further down.
  EXPECT_TRUE(sets().equip_skill(-1, 1, 10));
  // The PvP set takes passive and monster skills only.
  EXPECT_FALSE(sets().equip_skill(3, 0, 10));
  EXPECT_TRUE(sets().equip_skill(3, 3, 80));
  EXPECT_TRUE(sets().equip_skill(3, 2, 14));
  // Unequipping an empty slot is a change like any other.
  EXPECT_TRUE(sets().unequip_skill_using_slot(-1, 2));
  // Unlike an empty slot, a slot that does not exist is an error and changes nothing.
  EXPECT_FALSE(sets().unequip_skill_using_slot(-1, 9));
  // Skill 80 sits in set 3 only. The call looks at the set in use, finds no such skill there and
  // returns false.
  EXPECT_FALSE(sets().unequip_skill_using_skill_index(-1, 80));

  // Set 3 is not empty: nothing is cloned into it.
  EXPECT_FALSE(sets().clone_if_empty(3));
  EXPECT_TRUE(sets().clone_if_empty(2));
  // Set 2 received the content of the set in use, including skill 10 in slot 1.
  EXPECT_EQ(sets().get_skill_index(2, 1), 10);

  // The arena shows set 3 as the set in use.
  sets().set_current_set_index(1);
  // Index 1 is the current set, but while stage 34 is shown, -1 resolves to set 3 and skill 80 is
  // found there.
  show_stage(34);
  EXPECT_EQ(sets().get_skill_index(-1, 3), 80);
  show_stage(35);
  // Away from the arena, -1 means set 1 again, which is empty. The stored index was not changed by
  // the visit.
  EXPECT_EQ(sets().get_skill_index(-1, 3), -1);

  // A skill held in several sets leaves them all.
  EXPECT_TRUE(sets().unequip_all_using_skill_index(10));
  // Set 0 got skill 10 by an equip and set 2 by the clone; both must have lost it.
  for (int set : {0, 2}) EXPECT_FALSE(sets().is_equipped_skill(set, 10));
  // A skill no longer learned leaves its slots at the repair.
  ASSERT_TRUE(skills().remove_item(3));
  // True says that something was repaired: slot 0 of set 0 still named the removed shield.
  EXPECT_TRUE(sets().check_exception());
  EXPECT_EQ(sets().get_skill_index(0, 0), -1);
}

TEST_F(skill_store, the_heroines_monster_skill_is_slot_two_of_the_set_in_use) {
  auto& hero = vesk::obj::hero::logic::hero_manager::getInstance();
  for (int s : {10, 14}) ASSERT_NE(skills().add_item(s, false, true), nullptr);
  // -1 stands for no monster skill, although skill 14 is learned; it has to be equipped to count.
  EXPECT_EQ(hero.monster_skill_index(), -1);
  ASSERT_TRUE(sets().equip_skill(-1, 0, 10));
  EXPECT_EQ(hero.monster_skill_index(), -1) << "an active skill in slot 0 is no monster skill";
  ASSERT_TRUE(sets().equip_skill(-1, 2, 14));
  EXPECT_EQ(hero.monster_skill_index(), 14);
  sets().set_current_set_index(1);
  // Set 1 is empty, so the answer follows the switch of sets without any further call.
  EXPECT_EQ(hero.monster_skill_index(), -1);
  // Goes into set 3 while set 1 is current, so the skill can show up only once the arena stage is
  // shown.
  ASSERT_TRUE(sets().equip_skill(3, 2, 14));
  show_stage(34);
  EXPECT_EQ(hero.monster_skill_index(), 14) << "the arena's set";
}

TEST_F(skill_store, the_current_set_changes_only_to_a_set_that_exists) {
  int changes = 0;
  // The handle has to stay alive through the test, as it keeps the listener registered.
  auto h = vesk::platform::listen(sets(), skill_set_info_manager::EVENT_SET_CHANGE,
                                  [&](const vesk::platform::common_event&) { ++changes; });
  // 0 is already the current set, and -1, 4 and 7 lie outside the sets 0 to 3. None of them may
  // raise the event.
  for (int index : {0, -1, 4, 7}) sets().set_current_set_index(index);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(sets().current_set_index(), 0);
  sets().set_current_set_index(2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sets().current_set_index(), 2);

  // A stored index that names no set loads as 0, so equips into the set in use work.
  ASSERT_NE(skills().add_item(10, false, true), nullptr);
  const json bad = {{"i", json::object()}, {"e_i", {{"c_s_i", 7}}}};
  ASSERT_TRUE(sk::data::save_data_set::getInstance().load_using_obj(&bad));
  EXPECT_EQ(sets().current_set_index(), 0);
  // Would fail if the index 7 had been kept, since -1 would then point at a set that does not
  // exist.
  EXPECT_TRUE(sets().equip_skill(-1, 0, 10));
  const json empty = {{"i", json::object()}, {"e_i", json::object()}};
  ASSERT_TRUE(sk::data::save_data_set::getInstance().load_using_obj(&empty));
  // Loading an empty object still leaves four sets. The equip made before it is gone, so a load
  // replaces the old content and does not merge with it.
  EXPECT_EQ(sets().count(), 4);
  EXPECT_EQ(sets().get_skill_index(0, 0), -1);
}

TEST_F(skill_store, an_opponents_sets_keep_only_skills_it_learned_that_may_sit_there) {
  // Opponent learned 80 (passive) and 14 (monster) and 10 (active); not 9; 500 is unknown.
  const json learned = {{"i", {{"80", {{"l", 3}}}, {"14", {{"l", 2}}}, {"10", {{"l", 5}}}}}};
  // Must come before the sets, which are filtered against the skills stored here.
  ASSERT_TRUE(sk::data::save_data::getInstance().set_info_enemy(learned));
  EXPECT_EQ(skills().get_info_enemy(80)->level(), 3);
  EXPECT_EQ(skills().get_info(80), nullptr) << "the player's own store is untouched";
  const json opponent_sets = {
      {"i", {{"0", {{"s_i", {{"0", 10}, {"1", 9}, {"2", 14}, {"3", 80}}}}}, {"3", {{"s_i", {{"0", 500}, {"3", 80}}}}}}},
      {"e_i", {{"c_s_i", 2}}}};
  ASSERT_TRUE(sk::data::save_data_set::getInstance().set_info_enemy(opponent_sets));
  struct want {
    int set, slot, skill;
  };
  // Skill 10 is dropped although learned, because it is active; 9 was not learned and 500 is no
  // known skill. The monster skill 14 in slot 2 and the passive 80 in slot 3 stay.
  for (const want w : {want{0, 0, -1}, want{0, 1, -1}, want{0, 2, 14}, want{0, 3, 80}, want{3, 0, -1}, want{3, 3, 80}})
    EXPECT_EQ(sets().get_skill_index_enemy(w.set, w.slot), w.skill) << w.set << "/" << w.slot;
  // The opponent's save says 2. Taking that over would switch the player's own set.
  EXPECT_EQ(sets().current_set_index(), 0) << "the opponent's current set is never read";
  EXPECT_TRUE(sk::data::save_data_set::getInstance().reset_info_enemy());
  // After the reset there is no set record at all, so the answer is null and not an empty set.
  EXPECT_EQ(sets().get_info_enemy(0), nullptr);
}

TEST_F(skill_store, the_skill_service_answers_each_sides_sets_and_learned_skills) {
  auto& service = vesk::logic::services::skills();
  // The player and the opponent get different skills on purpose, so an answer read from the wrong
  // side shows up at once.
  ASSERT_NE(skills().add_item(10, false, true), nullptr);
  ASSERT_TRUE(sets().equip_skill(-1, 0, 10));
  const json learned = {{"i", {{"80", {{"l", 3}}}, {"14", {{"l", 2}}}}}};
  ASSERT_TRUE(sk::data::save_data::getInstance().set_info_enemy(learned));
  const json opponent_sets = {{"i", {{"0", {{"s_i", {{"2", 14}, {"3", 80}}}}}}}, {"e_i", {{"c_s_i", 0}}}};
  ASSERT_TRUE(sk::data::save_data_set::getInstance().set_info_enemy(opponent_sets));

  struct want {
    bool enemy;
    int slot, skill;
  };
  // The flag selects the side. Slot 2 is empty for the player but holds 14 for the opponent, and
  // slot 0 is the other way round.
  for (const want w : {want{false, 0, 10}, want{false, 2, -1}, want{true, 0, -1}, want{true, 2, 14}, want{true, 3, 80}})
    EXPECT_EQ(service.get_equipped_skill_index(w.enemy, -1, w.slot), w.skill) << w.enemy << "/" << w.slot;
  EXPECT_TRUE(service.is_skill_equipped(false, -1, 10));
  EXPECT_FALSE(service.is_skill_equipped(false, -1, 80));
  EXPECT_TRUE(service.is_skill_equipped(true, -1, 80));
  EXPECT_FALSE(service.is_skill_equipped(true, -1, 10));

  // The service hands out an optional with the values, which is empty when that side has not
  // learned the skill. Callers must test it before reading.
  const auto theirs = service.get_learned_skill(true, 80);
  const auto record = skills().get_info_enemy(80);
  ASSERT_TRUE(theirs.has_value());
  EXPECT_DOUBLE_EQ(theirs->ratio, record->ratio());
  EXPECT_DOUBLE_EQ(theirs->probability, record->probability());
  EXPECT_DOUBLE_EQ(theirs->cooltime, record->cooltime());
  EXPECT_DOUBLE_EQ(theirs->duration, record->duration());
  EXPECT_FALSE(service.get_learned_skill(false, 80).has_value()) << "the player never learned it";
  EXPECT_FALSE(service.get_learned_skill(true, 10).has_value()) << "the opponent never learned it";
}

TEST_F(skill_store, a_skill_reward_and_the_heroines_basic_skill_are_learned_once) {
  using vesk::obj::reward::logic::reward_enum;
  const vesk::obj::reward::logic::util::util_take rewards;
  EXPECT_TRUE(rewards.take(reward_enum::TYPE_SKILL, 10, 1, {}, false, false));
  EXPECT_NE(skills().get_info(10), nullptr);
  // False tells the caller that nothing was given, so a repeated reward neither resets the level
  // nor adds a second record.
  EXPECT_FALSE(rewards.take(reward_enum::TYPE_SKILL, 10, 1, {}, false, false)) << "already learned";

  const auto* hero = vesk::obj::hero::logic::data::local_data::getInstance().get_data();
  ASSERT_NE(hero, nullptr);
  // The heroine's table names a row of the shop table and not a skill index, so the row is looked
  // up first and its skill index is used from there on.
  const auto basic = ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().get_data_using_index(
      hero->basic_skill());
  ASSERT_NE(basic, nullptr);
  EXPECT_TRUE(vesk::obj::hero::logic::info::hero_info_manager::getInstance().add_normal());
  EXPECT_NE(skills().get_info(basic->skill_index()), nullptr);
  // Adding the heroine both learns her basic skill and puts it into the first slot of the set in
  // use.
  EXPECT_EQ(sets().get_skill_index(-1, ::vesk::obj::unit::skill_record::skill_enum::SLOT_1), basic->skill_index());
}

TEST_F(skill_store, the_three_groups_survive_a_restart_through_the_cipher) {
  for (int s : {10, 80, 14}) ASSERT_NE(skills().add_item(s, false, true), nullptr);
  // Level 2 is chosen because a level lost on the way would come back as 1 and be noticed.
  ASSERT_TRUE(skills().get_info(10)->level_up());
  skills().set_has_passive_slot(true, false);
  ASSERT_TRUE(sets().equip_skill(1, 0, 10));
  ASSERT_TRUE(sets().equip_skill(1, 3, 80));
  ASSERT_TRUE(sets().equip_skill(3, 2, 14));
  sets().set_current_set_index(1);
  ASSERT_TRUE(sk::data::save_data::getInstance().save(true));
  ASSERT_TRUE(sk::data::save_data_etc::getInstance().save(true));
  ASSERT_TRUE(sk::data::save_data_set::getInstance().save(true));
  const json skills_before = sk::data::save_data::getInstance().make_info_obj();
  const json sets_before = sk::data::save_data_set::getInstance().make_info_obj();
  // Only the level is saved for each skill; ratio and the other values are worked out again on
  // load.
  EXPECT_EQ(skills_before, (json{{"i", {{"10", {{"l", 2}}}, {"80", {{"l", 1}}}, {"14", {{"l", 1}}}}}}));
  // Once a set has been used, all four slots are written, and an empty one is stored as -1.
  EXPECT_EQ(sets_before["i"]["1"], (json{{"s_i", {{"0", 10}, {"1", -1}, {"2", -1}, {"3", 80}}}}));
  EXPECT_EQ(sets_before["e_i"], (json{{"c_s_i", 1}}));
  // Plain JSON would contain an opening brace, so its absence shows that the text was not stored
  // in the clear.
  for (const char* name : {"skill_data", "skill_etc_data", "sk_s_d"})
    EXPECT_EQ(stored(name).find('{'), std::string::npos) << name << " is ciphered";
  // The ciphered records are copied out now, because the resets below overwrite them with empty
  // groups.
  const std::string s1 = stored("skill_data"), s2 = stored("skill_etc_data"), s3 = stored("sk_s_d");

  // A restart: fresh stores (the resets write empty groups), then the stored records.
  skills().reset();
  sets().reset();
  // Proves that the stores are really empty, so the values compared later can come only from the
  // records put back.
  EXPECT_EQ(sk::data::save_data::getInstance().make_info_obj(), (json{{"i", json::object()}}));
  EXPECT_EQ(sk::data::save_data_etc::getInstance().make_info_obj(), (json{{"h_ps", false}}));
  vesk::common_lib::save_data::local_obj store;
  // The same name, path and last argument are used as in stored(), so the load finds the records
  // where the game wrote them.
  store.save("skill_data", "/", "e", s1);
  store.save("skill_etc_data", "/", "e", s2);
  store.save("sk_s_d", "/", "e", s3);
  ASSERT_TRUE(sk::data::save_data::getInstance().load());
  ASSERT_TRUE(sk::data::save_data_etc::getInstance().load());
  ASSERT_TRUE(sk::data::save_data_set::getInstance().load());
  EXPECT_EQ(sk::data::save_data::getInstance().make_info_obj(), skills_before);
  EXPECT_EQ(sk::data::save_data_set::getInstance().make_info_obj(), sets_before);
  EXPECT_TRUE(skills().has_passive_slot());
  // 1.8 + 0.01 for level 2. The ratio was not in the save, so the load must have derived it again.
  EXPECT_DOUBLE_EQ(skills().get_info(10)->ratio(), 1.81);
  // -1 leads to set 1, where skill 10 sits in slot 0, so the index of the current set came back
  // too.
  EXPECT_EQ(sets().get_skill_index(-1, 0), 10);
}

}  // namespace
