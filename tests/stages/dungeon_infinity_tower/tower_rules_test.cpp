// The infinity tower's rules by floor: enemy levels (far floors in 64-bit), the boss and
// mini boss cycles, the split of the normal monsters, the one reward a floor pays, the
// run data's fixed act and boss floors, and the field types of the four floor slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/reward/logic/reward_enum.h"
#include "service_installer.h"
#include "stages/dungeon_infinity_tower/field/field_list.h"
#include "stages/dungeon_infinity_tower/game_data.h"
#include "stages/dungeon_infinity_tower/util/floor_rule.h"
#include "stages/dungeon_infinity_tower/util/util_bg_manager.h"
#include "support/hub_fixture.h"

namespace tower_rules_test {

using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::stages::dungeon_infinity_tower::util::floor_rule;
using me = vesk::obj::monster::logic::data::monster_enum;
using re = vesk::obj::reward::logic::reward_enum;
using reward = floor_rule::reward;

constexpr int TOWER = 24;

// The floor_rule checks pass their floors as arguments, while game_data takes its floor from the
// dungeon record. That record sits in a singleton shared by the tests of the process, so it is
// reset here; a floor left by one test would otherwise reach the next.
class tower_rules : public battle_units_test::unit_hub_fixture {
 public:
  void SetUp() override {
    unit_hub_fixture::SetUp();
    vesk::service_installer::install();
    (void)dungeon_info_manager::getInstance().reset();
    set_stage(TOWER);
  }
};

// Up to floor 2001 the level is 2 x floor - 1, so floor 100 gives 199. After that the step changes
// by the thousand: 5 a floor from 2001, 9 from 3001, 14 from 4001. Floor 3001 is therefore 4001 +
// 1000 x 5 = 9001, and floor 4001 is 9001 + 1000 x 9 = 18001.
TEST_F(tower_rules, levels_step_by_two_to_floor_2001_then_grow_per_thousand) {
  struct row {
    int64_t floor, lv;
  };
  for (const row r : {row{1, 1}, row{2, 3}, row{100, 199}, row{2001, 4001}, row{2002, 4006}, row{3001, 9001},
                      row{3002, 9010}, row{4001, 18001}, row{4002, 18015}})
    EXPECT_EQ(floor_rule::calc_enemy_lv(r.floor), r.lv) << r.floor;
  // Floor 0 gives 0, where 2 x floor - 1 would give -1.
  EXPECT_EQ(floor_rule::calc_enemy_lv(0), 0);
}

TEST_F(tower_rules, floor_50001_levels_and_pays_in_64_bit) {
  // A far floor, summed in 64 bits: floor 50001 stands at level 22,052,001.
  EXPECT_EQ(floor_rule::calc_enemy_lv(50001), 22'052'001);
  EXPECT_GT(floor_rule::calc_enemy_lv(50002), 22'052'001);
  // Above floor 3000 odd floors pay 200 star stones at the front of the climb.
  EXPECT_EQ(floor_rule::reward_of(50001, 50001), (reward{int(re::TYPE_STAR_STONE), 0, 200}));
}

// A boss floor's n is floor / 3 and the cycle has 20 places: floor 63 is n = 21, key 1, and brings
// the same boss as floor 3.
TEST_F(tower_rules, bosses_follow_the_main_dungeon_cycle_with_deus_where_it_has_none) {
  struct row {
    int64_t floor;
    int boss;
  };
  // n = 8 names Martin King, who may not be summoned; n = 20 (key 0) has no entry.
  for (const row r : {row{3, me::INDEX_SKELETON_KING}, row{6, 44}, row{24, me::INDEX_DEUS}, row{27, 30},
                      row{60, me::INDEX_DEUS}, row{63, me::INDEX_SKELETON_KING}})
    EXPECT_EQ(floor_rule::get_boss_index(r.floor), r.boss) << r.floor;
  // These floors leave 1 when divided by 3. The mini bosses repeat after 30 floors, so floor 31
  // brings Miguel as floor 1 does.
  for (const row r : {row{1, me::INDEX_MIGUEL}, row{7, me::INDEX_BUCKY}, row{10, me::INDEX_BLACK_PRIEST},
                      row{13, me::INDEX_KNIFE_BEAR}, row{28, me::INDEX_MICHAEL}, row{31, me::INDEX_MIGUEL}})
    EXPECT_EQ(floor_rule::get_mini_boss_index(r.floor), r.boss) << r.floor;
}

TEST_F(tower_rules, normal_monsters_split_in_three_groups_with_the_sky_rounded_up) {
  const auto nine = floor_rule::split_normal(9);
  EXPECT_EQ((std::array<int, 3>{nine.ground_short, nine.ground_long, nine.sky}), (std::array<int, 3>{3, 3, 3}));
  // Both ground groups round 8 / 3 down to 2 and the sky rounds it up to 3. That makes 7, so the
  // groups need not add up to the number asked for.
  const auto eight = floor_rule::split_normal(8);
  EXPECT_EQ((std::array<int, 3>{eight.ground_short, eight.ground_long, eight.sky}), (std::array<int, 3>{2, 2, 3}));
  const auto none = floor_rule::split_normal(0);
  EXPECT_EQ(none.ground_short + none.ground_long + none.sky, 0);
}

// Up to floor 3000 the remainder of floor / 3 picks the kind: 1 star stones, 2 rubies, 0 berries.
// With n as the whole part of (floor - 1) / 3, star stones are 10 + 4n up to 200 and rubies 5 + 2n
// up to 80: floor 142 has n = 47 and pays 198, floor 145 would come to 202 and pays 200. Above
// 3000 odd floors pay star stones and even floors rubies.
TEST_F(tower_rules, each_floor_pays_one_reward_by_its_number) {
  const int ss = int(re::TYPE_STAR_STONE), ruby = int(re::TYPE_RUBY), berry = int(re::TYPE_BERRY);
  struct row {
    int64_t floor, best;
    // Empty when the floor pays nothing. For berries the middle number runs from 0 to 4 and starts
    // over: floor 15 has 4, floor 18 has 0.
    std::optional<reward> paid;
  };
  const row rows[] = {
      {1, 1, reward{ss, 0, 10}},
      {2, 1, reward{ruby, 0, 5}},
      {3, 1, reward{berry, 0, 0.01}},
      {6, 1, reward{berry, 1, 0.01}},
      {9, 1, reward{berry, 2, 0.01}},
      {12, 1, reward{berry, 3, 0.01}},
      {15, 1, reward{berry, 4, 0.01}},
      {18, 1, reward{berry, 0, 0.01}},
      {142, 1, reward{ss, 0, 198}},
      {145, 1, reward{ss, 0, 200}},
      {113, 1, reward{ruby, 0, 79}},
      {116, 1, reward{ruby, 0, 80}},
      {3000, 1, reward{berry, 4, 0.01}},
      {3001, 1, reward{ss, 0, 200}},
      {3002, 1, reward{ruby, 0, 80}},
      {3003, 1, reward{ss, 0, 200}},
      // Below the best floor only the berries pay; the best floor itself pays again.
      {1000, 1200, std::nullopt},
      {1001, 1200, std::nullopt},
      {1002, 1200, reward{berry, 3, 0.01}},
      {1199, 1199, reward{ruby, 0, 80}},
  };
  for (const auto& r : rows) EXPECT_EQ(floor_rule::reward_of(r.floor, r.best), r.paid) << r.floor;
}

TEST_F(tower_rules, every_third_floor_is_a_boss_floor_of_one_act_of_ten) {
  vesk::stages::dungeon_infinity_tower::game_data data;
  auto& records = dungeon_info_manager::getInstance();
  struct row {
    int floor;
    bool boss;
  };
  for (const row r : {row{1, false}, row{2, false}, row{3, true}, row{6, true}, row{9, true}, row{10, false}}) {
    // The record has to be set before reset(), because nothing else tells game_data its floor.
    records.set_current_stage(TOWER, r.floor, false);
    ASSERT_TRUE(data.reset());
    EXPECT_EQ(data.is_boss_stage(), r.boss) << r.floor;
    EXPECT_EQ(data.is_boss_appear_act(), r.boss) << r.floor;
    EXPECT_EQ(data.max_act(), 1);
    EXPECT_EQ(data.current_act_appear_enemy_count(), 10);
    EXPECT_EQ(data.gold_per_unit(), 0);
  }
  // The call reports success but the act count stays at 1.
  EXPECT_TRUE(data.set_max_act(45));
  EXPECT_EQ(data.max_act(), 1);
}

TEST_F(tower_rules, the_slots_take_the_field_types_of_the_floors_below_to_two_above) {
  vesk::stages::dungeon_infinity_tower::util::util_bg_manager planner;
  planner.init();
  ASSERT_TRUE(planner.refresh(1, false));
  // Odd floors take type 401 and even floors 400, so at floor 1 the slots for floors 0, 1, 2 and 3
  // read 400, 401, 400, 401.
  EXPECT_EQ((std::array<int, 4>{planner.field_type_prev(), planner.field_type_normal(), planner.field_type_high(),
                                planner.field_type_sub()}),
            (std::array<int, 4>{400, 401, 400, 401}));
  ASSERT_TRUE(planner.refresh(2, true));
  EXPECT_EQ(planner.field_type_normal(), 400);
  EXPECT_EQ(planner.bg_deco_type(), -1);
  EXPECT_EQ(planner.bg_effect_type(), -1);
  EXPECT_EQ(planner.bg_particle_type(), -1);
  using vesk::stages::dungeon_infinity_tower::field::field_list;
  // Neighbouring slots lie 650 apart, higher floors at smaller y; the same 650 is the distance of
  // one climb.
  EXPECT_EQ((std::array<double, 4>{field_list::slot_y(0), field_list::slot_y(1), field_list::slot_y(2),
                                   field_list::slot_y(3)}),
            (std::array<double, 4>{1020, 370, -280, -930}));
}

}  // namespace tower_rules_test
