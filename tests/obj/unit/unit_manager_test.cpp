/*
 * Checks the unit manager from its plain rules up to its work in a battle. The static rules for
 * targeting, ranges and model types are called with bare numbers and need no fixture. File paths,
 * the name registry, dungeon levels and stat refresh run on the hub fixture, where fakes answer
 * for the services or record the calls. Buff refresh, the enemy side's global buffs and spawn
 * positions run on the battle fixture. The manager, the buff store and the unit tables are
 * singletons, so the test that loads altered tables clears them again at its end.
 */
#include "obj/unit/unit_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conf.h"
#include "obj/pet/pet_installer.h"
#include "support/fake_services.h"
#include "support/hub_fixture.h"

namespace {

using vesk::obj::unit::unit_manager;

// One row of the targeting table: src_ fields describe the attacker, dest_ fields the target, and
// want is the expected priority, with -1 for a target the attacker's attack type rules out.
struct priority_case {
  int src_type, src_pos, src_attack, dest_pos, dest_range, want;
};

// The same target ranks differently by the attacker's lane: a target at position 0 with range 0
// gets 0 from the sky attacker and 2 from the ground attacker. Attack type 2 rules out a ground
// target for a sky attacker of type 2 (-1), yet the heroine with attack type 2 still gives such a
// target 3.
TEST(unit_manager_rules, targeting_priority_table) {
  const priority_case cases[] = {
      // heroine: by the target alone, whatever her attack type
      {0, 0, 2, 0, 0, 3},
      {0, 0, 1, 0, 1, 2},
      {0, 1, 1, 1, 0, 1},
      {0, 0, 2, 1, 1, 0},
      // sky attacker
      {2, 1, 0, 1, 0, 3},
      {2, 1, 0, 1, 1, 2},
      {2, 1, 1, 1, 0, -1},
      {2, 1, 0, 0, 1, 1},
      {2, 1, 0, 0, 0, 0},
      {2, 1, 0, 2, 5, 0},
      {2, 1, 2, 0, 1, -1},
      // ground attacker
      {2, 0, 0, 1, 0, 3},
      {2, 0, 0, 1, 1, 1},
      {2, 0, 1, 1, 0, -1},
      {2, 0, 0, 0, 0, 2},
      {2, 0, 0, 2, 1, 0},
      {2, 3, 2, 3, 0, -1},
      {2, 2, -1, 0, 0, 2},
  };
  for (const auto& c : cases) {
    // The third argument is 0 in each row, so the table says nothing about how other values of it
    // would rank.
    EXPECT_EQ(unit_manager::calc_range_type_priority(c.src_type, c.src_pos, 0, c.src_attack, c.dest_pos, c.dest_range),
              c.want)
        << c.src_type << " " << c.src_pos << " " << c.src_attack << " -> " << c.dest_pos << " " << c.dest_range;
  }
}

TEST(unit_manager_rules, kind_and_range_rules) {
  // Position type 2 counts as ground and not as sky, yet it shares a lane with all four position
  // types, as the loop below shows.
  EXPECT_TRUE(unit_manager::is_ground_type(2));
  EXPECT_FALSE(unit_manager::is_sky_type(2));
  for (int p = 0; p < 4; ++p) EXPECT_TRUE(unit_manager::is_same_pos_type(2, p));
  EXPECT_FALSE(unit_manager::is_same_pos_type(0, 1));
  EXPECT_FALSE(unit_manager::is_enable_attack_sky(-1));
  EXPECT_TRUE(unit_manager::is_enable_attack_sky(2));
  // The distance passed in counts for range type 1 or when the flag is set; range type 0 without
  // the flag gives 0, whatever the distance.
  EXPECT_EQ(unit_manager::get_range(1, false, 120), 120);
  EXPECT_EQ(unit_manager::get_range(0, false, 120), 0);
  EXPECT_EQ(unit_manager::get_range(0, true, 30), 30);
  // The order of the arguments matters: 0 is nearer than 1, not the other way round.
  EXPECT_TRUE(unit_manager::is_near_range(0, 1));
  EXPECT_FALSE(unit_manager::is_near_range(1, 0));
  for (int t : {2, 3, 10}) EXPECT_TRUE(unit_manager::is_skill_attack(t));
  EXPECT_FALSE(unit_manager::is_skill_attack(21));
  // The answer depends on the index as well as the type: types 1 and 2 each give both model types,
  // depending on the index.
  EXPECT_EQ(unit_manager::get_model_type(1, 49), 0);
  EXPECT_EQ(unit_manager::get_model_type(1, 3), 1);
  EXPECT_EQ(unit_manager::get_model_type(2, 3), 0);
  EXPECT_EQ(unit_manager::get_model_type(2, 2), 1);
  EXPECT_EQ(unit_manager::get_model_type(7, 0), 1);
  // A type without a label gives an empty string.
  EXPECT_EQ(unit_manager::str_unit_type_for_log(7), "");
  EXPECT_EQ(unit_manager::str_unit_type_for_log(998), "베스크 제외");
}

class unit_manager_fixture : public battle_units_test::unit_hub_fixture {};

TEST_F(unit_manager_fixture, files_names_and_levels) {
  // The skeleton and sprite paths below all start with this prefix.
  vesk::conf::set_cdnurl("/c/");
  auto& m = unit_manager::getInstance();
  // An empty file name gives an empty path, not a folder without a file.
  for (int t = 0; t < 8; ++t) EXPECT_EQ(m.get_file_path(t, 1, ""), "") << t;
  // Field object 13 wears pet 38 (Pobi), named by the pet records service; the tower has a model
  // of its own.
  vesk::obj::pet::pet_installer::install_providers();
  EXPECT_EQ(m.get_file_path(3, 13, m.get_file_name(3, 13, "x")), "/c/images/skeleton/pet/pet_pobi.skel");
  EXPECT_EQ(m.get_file_path(3, 0, m.get_file_name(3, 0, "x")), "/c/images/skeleton/game_obj/game_obj_tower.skel");
  // Here the name is passed in directly, so this checks only the folder and the extension. The two
  // paths above take theirs from get_file_name, which finds a name of its own and ignores the
  // fallback "x".
  EXPECT_EQ(m.get_file_path(5, 0, "hand"), "/c/images/skeleton/monster_big/hand.skel");
  EXPECT_EQ(m.get_sprite_model_path_ctex(6), "/c/images/ctex/unit/tap_dragon/");
  EXPECT_EQ(m.get_sprite_model_path(0), "");

  EXPECT_TRUE(m.add_db_name("a"));
  // A name is registered once; repeated and empty names are refused, so the list can be read as a
  // list of distinct files.
  EXPECT_FALSE(m.add_db_name("a"));
  EXPECT_FALSE(m.add_db_name(""));
  m.add_db_name("b");
  // One known name among an empty and an unknown one: the known one is removed, the others do no
  // harm, and the call still answers true.
  std::vector<std::string> gone = {"a", "", "zz"};
  EXPECT_TRUE(m.remove_db_names(&gone));
  // Compares the whole list, so this also relies on the registry being empty when the test starts.
  EXPECT_EQ(m.unit_db_names_vec(), std::vector<std::string>{"b"});

  // A level-250 pet: 1 in the fire mountain, 250 in the dragon hunt on its level 1 and
  // in the main dungeon.
  vesk::test::fake<vesk::test::fake_dungeon>().on_get_current_stage = [](int in_d) { return in_d == 23 ? 1 : 5; };
  // The fake puts dungeon 23 on stage 1 and the others on stage 5. A level of 250 therefore passes
  // unchanged in 23, and in 20, while 25 and 26 bring it down to 1.
  EXPECT_EQ(m.get_lv_using_dungeon(250, 25), 1);
  EXPECT_EQ(m.get_lv_using_dungeon(250, 23), 250);
  EXPECT_EQ(m.get_lv_using_dungeon(250, 26), 1);
  EXPECT_EQ(m.get_lv_using_dungeon(250, 20), 250);
  // Without a dungeon argument the level follows the stage being played, here 27.
  set_stage(27);
  EXPECT_EQ(m.get_lv_using_dungeon(250), 1);
}

// A stat change reaches the heroine's and the pets' packages through their services.
TEST_F(unit_manager_fixture, stat_refresh_reaches_the_heroine_and_the_pets) {
  std::vector<std::string> calls;
  auto& hero = vesk::test::fake<vesk::test::fake_hero>();
  auto& pets = vesk::test::fake<vesk::test::fake_pet_growth>();
  hero.on_dispatch_refresh = [&] { calls.push_back("hero refresh"); };
  pets.on_dispatch_refresh = [&](int32_t in_pet) { calls.push_back("pet refresh " + std::to_string(in_pet)); };
  // The comma expression records the call and then returns the answer the manager gets from this
  // service.
  hero.on_reset_did_refresh_stat = [&] { return calls.push_back("hero reset"), true; };
  pets.on_reset_did_refresh_stat = [&] { return calls.push_back("pet reset"), false; };
  auto& m = unit_manager::getInstance();
  EXPECT_TRUE(m.dispatch_refresh_stat(7));
  // The heroine's service answers true and the pets' false. The result is true, and the list below
  // shows that the pets were still asked after the heroine had said yes.
  EXPECT_TRUE(m.reset_did_refresh_stat());
  // The order is part of the check: the heroine comes before the pets in both calls, and the 7
  // goes to the pets' service alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"hero refresh", "pet refresh 7", "hero reset", "pet reset"}));
}

}  // namespace

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "obj/game_obj/logic/data/local_data.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/monster_big/logic/data/local_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/stat/unit_stat.h"
#include "support/battle_fixture.h"
#include "support/skill_tables.h"
#include "support/test_tables.h"

namespace {

class unit_manager_battle : public battle_units_test::unit_battle_fixture {};

TEST_F(unit_manager_battle, buff_refresh_keeps_permanent_buffs_and_drops_timed_ones) {
  auto& m = unit_manager::getInstance();
  // Without a stat object there is nothing to refresh, so the call is refused; the last argument
  // may be null, as the successful call below shows.
  EXPECT_FALSE(m.refresh_buff_stat(1, 20, 1, 3, nullptr, nullptr));
  vesk::obj::unit::stat::unit_stat st;
  st.set_origin_attack(100);
  st.buff_attack(0.1, 5);     // a timed buff
  st.buff_attack(0.2, 9992);  // a permanent one
  ASSERT_TRUE(m.refresh_buff_stat(1, 20, 1, 3, &st, nullptr));
  // The buff's id decides: the ratio under 5 falls to 0, while the one under 9992 keeps its 0.2.
  EXPECT_DOUBLE_EQ(st.get_buff_ratio(0, 5), 0);
  EXPECT_DOUBLE_EQ(st.get_buff_ratio(0, 9992), 0.2);
}

TEST_F(unit_manager_battle, enemy_global_buffs_are_emptied_even_for_an_empty_list) {
  auto& store = vesk::logic::global_buff::global_buff_stat_manager::getInstance();
  set_stage(20);
  ASSERT_TRUE(store.add_ratio(2, 20, 5, 40, 0.3));
  // Makes sure the buff is really stored; otherwise finding nothing after the refresh would prove
  // nothing.
  ASSERT_NE(store.get_ability(2, 20, 40), nullptr);
  std::vector<std::shared_ptr<vesk::obj::unit::data::unit_reserve_data>> none;
  // The answer is false because the list holds no unit, but the old buffs are cleared all the
  // same. A caller must not read false as nothing changed.
  EXPECT_FALSE(unit_manager::getInstance().refresh_enemy_global_buff(&none));
  EXPECT_EQ(store.get_ability(2, 20, 40), nullptr);
  EXPECT_FALSE(unit_manager::getInstance().refresh_enemy_global_buff(nullptr));
}

// Loads a unit table from the embedded one with row 0's own ability and skill replaced.
template <class T>
void load_row_0(T& in_loader, const char* in_table, int in_ability, int in_skill) {
  auto rows = nlohmann::json::parse(vesk::common_lib::data::embed_data::get(in_table));
  // A reference, so the edits below land in the parsed rows that are dumped again for the loader;
  // the other rows stay as embedded.
  auto& row = rows[0];
  row["sk_i"] = in_skill;
  row["ab_i"] = in_ability;
  row["ab_r"] = 0.2;
  row["ab_p"] = 1;
  // A failed ASSERT here leaves only this helper, not the test that called it.
  ASSERT_TRUE(::vesk::test::load_test_table(in_loader, rows.dump()));
}

TEST_F(unit_manager_battle, enemy_global_buffs_come_from_every_kind_on_the_spawn_list) {
  namespace gb = vesk::logic::global_buff;
  using vesk::obj::unit::data::unit_reserve_data;
  set_stage(20);
  // The passive skills' abilities come from these tables, so they are loaded before the refresh
  // looks the skills up.
  vesk::test::load_skill_tables();
  // Row 0 of the monster, field-object and big-boss tables gets an own ability and a
  // passive skill that act as side buffs (skill 22 holds 196, skill 80 holds 194); pet
  // 45's own ability is the side buff 158.
  load_row_0(vesk::obj::monster::logic::data::local_data::getInstance(), "monster", 159, 22);
  // A skill of -1 means none, so this row can contribute only its own ability 248.
  load_row_0(vesk::obj::game_obj::logic::data::local_data::getInstance(), "game_object", 248, -1);
  load_row_0(vesk::obj::monster_big::logic::data::local_data::getInstance(), "monster_big", 263, 80);
  auto& store = gb::global_buff_stat_manager::getInstance();
  (void)gb::global_buff_manager::getInstance().reset(2);
  // One entry for each of five unit types, the heroine's among them, and a null entry that the
  // refresh has to pass over.
  std::vector<std::shared_ptr<unit_reserve_data>> items = {
      std::make_shared<unit_reserve_data>(0, 9999, 10, 0, 0, 1), std::make_shared<unit_reserve_data>(2, 0, 10, 0, 0, 1),
      std::make_shared<unit_reserve_data>(3, 0, 10, 0, 0, 1),    std::make_shared<unit_reserve_data>(4, 0, 10, 0, 0, 1),
      std::make_shared<unit_reserve_data>(1, 45, 10, 0, 0, 1),   nullptr};
  ASSERT_TRUE(unit_manager::getInstance().refresh_enemy_global_buff(&items));
  // Own abilities and those held by passive skills must both arrive: 159 with 196, 263 with 194,
  // and 248 and 158 alone.
  for (int ability : {196, 159, 248, 194, 263, 158}) EXPECT_NE(store.get_ability(2, 20, ability), nullptr) << ability;
  EXPECT_EQ(store.get_ability(1, 20, 158), nullptr) << "the enemy side's only";

  // A new list empties the enemy part; the pets' part stays.
  std::vector<std::shared_ptr<unit_reserve_data>> monster_only = {items[1]};
  ASSERT_TRUE(unit_manager::getInstance().refresh_enemy_global_buff(&monster_only));
  EXPECT_NE(store.get_ability(2, 20, 196), nullptr);
  for (int ability : {248, 194, 263}) EXPECT_EQ(store.get_ability(2, 20, ability), nullptr) << ability;
  // The new list has no pet, yet ability 158 is still there: a refresh does not clear what the
  // pets contributed.
  EXPECT_NE(store.get_ability(2, 20, 158), nullptr);

  (void)gb::global_buff_manager::getInstance().reset(2);
  // These loaders are shared singletons still holding the altered row 0, so they are emptied
  // before another test reads them.
  vesk::obj::monster::logic::data::local_data::getInstance().clear();
  vesk::obj::game_obj::logic::data::local_data::getInstance().clear();
  vesk::obj::monster_big::logic::data::local_data::getInstance().clear();
  vesk::test::clear_skill_tables();
}

TEST_F(unit_manager_battle, screen_halves_and_spawn_x) {
  auto& m = unit_manager::getInstance();
  // x 680 is the middle of a 1360 px wide screen, and a unit exactly there counts as being in both
  // halves.
  auto mid = loose(1, 1, 1, {}, 680);
  EXPECT_TRUE(m.is_in_side(mid.get(), 1));
  EXPECT_TRUE(m.is_in_side(mid.get(), 2));
  EXPECT_FALSE(m.is_in_side(nullptr, 1));
  // Player side: behind is to the left, forward to the right; the start line is -100.
  EXPECT_EQ(m.new_pos_x_from_unit(mid.get()), mid->left() - 100);
  // The gap in front of the unit is 50 px, half of the 100 px left behind it.
  EXPECT_EQ(m.new_pos_x_from_unit_forward(mid.get()), mid->right() + 50);
  EXPECT_EQ(m.new_pos_x_from_start(mid.get()), -100);
  auto foe = enemy(1, {}, 900);
  // The enemy's start line mirrors the player's: 100 px beyond the right edge, 1360 + 100 = 1460.
  EXPECT_EQ(m.new_pos_x_from_start(foe.get()), 1460);
  // While a big boss is on the field, summons appear behind their summoner.
  vesk::logic::battle::battle_manager::getInstance().set_enemy_monster_big(foe);
  // The same call for the same unit now depends on its right edge instead of the fixed line,
  // because a big boss has been registered with the battle manager.
  EXPECT_EQ(m.new_pos_x_from_start(foe.get()), foe->right() + 100);
  EXPECT_EQ(m.get_unit_pos_type(foe.get()), 0);
  // No unit gives -1, which is none of the position types.
  EXPECT_EQ(m.get_unit_pos_type(nullptr), -1);
}

}  // namespace
