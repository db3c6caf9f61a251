// The dungeon stage kinds' registered facts: each id's game type, group, hero use, party
// rule, camera mode and dungeon record, as the stage registry and the converter answer them.
// The records' order is dungeon_records_test's, the side cards' dungeon_select_test's.
#include <gtest/gtest.h>

#include "common_lib/stage/stage_enum.h"
#include "logic/lang/lang_enum.h"
#include "support/stage_kinds.h"

namespace vesk::test {
namespace {

using common_lib::stage::stage_camera_mode;
using common_lib::stage::stage_enum;
using common_lib::stage::stage_group;
using common_lib::stage::stage_party_rule;
using logic::lang::lang_enum;

TEST(dungeon_stage_kinds, each_dungeon_id_registers_its_group_traits_and_record) {
  expect_stage_kinds({
      {.id = stage_enum::ID_DUNGEON_STORY,
       .game_type = 0,
       .group = stage_group::normal,
       .name_key = &lang_enum::BASIC_DUNGEON},
      {.id = stage_enum::ID_DUNGEON_INFINITY,
       .game_type = 2,
       .group = stage_group::normal,
       .name_key = &lang_enum::BASIC_DUNGEON,
       .default_stage = 0},
      // The daily dungeon: a dungeon without a game type or a record.
      {.id = stage_enum::ID_DUNGEON_DAY, .group = stage_group::dungeon},
      {.id = stage_enum::ID_DUNGEON_DRAGON,
       .game_type = 1,
       .group = stage_group::story,
       .party = stage_party_rule::lobby_party_on_first_stage,
       .name_key = &lang_enum::DRAGON_ROOM,
       .party_slots = 5},
      {.id = stage_enum::ID_DUNGEON_INFINITY_TOWER,
       .game_type = 3,
       .group = stage_group::dungeon,
       .name_key = &lang_enum::INFINITY_TOWER,
       .party_slots = 5,
       .enter_lv = 200},
      {.id = stage_enum::ID_DUNGEON_FIRE_MOUNTAIN,
       .game_type = 4,
       .group = stage_group::dungeon,
       .name_key = &lang_enum::FIRE_MOUNTAIN,
       .party_slots = 5,
       .enter_lv = 400},
      {.id = stage_enum::ID_DUNGEON_TRIAL,
       .game_type = 5,
       .group = stage_group::story,
       .party = stage_party_rule::lobby_party_on_first_stage,
       .name_key = &lang_enum::TRIAL_ROOM,
       .party_slots = 5},
      {.id = stage_enum::ID_DUNGEON_BOSS,
       .game_type = 6,
       .group = stage_group::dungeon,
       .name_key = &lang_enum::BOSS_DUNGEON,
       .party_slots = 5,
       .enter_lv = 600},
      {.id = stage_enum::ID_DUNGEON_BOLTERON,
       .game_type = 10,
       .group = stage_group::dungeon,
       .name_key = &lang_enum::DUNGEON_BOLTERON,
       .party_slots = 6,
       .enter_lv = 2000},
      // The time attack: no heroes, a stand against an enemy that does not move.
      {.id = stage_enum::ID_DUNGEON_TIME_ATTACK,
       .game_type = 12,
       .group = stage_group::dungeon,
       .hero_use = false,
       .camera = stage_camera_mode::enemy_stand,
       .name_key = &lang_enum::DUNGEON_TIME_ATTACK,
       .party_slots = 6,
       .enter_lv = 1},
  });
}

}  // namespace
}  // namespace vesk::test
