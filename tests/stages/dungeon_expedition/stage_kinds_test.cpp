// The expedition stage kind's four registered ids: one group, fought without the heroes,
// each with its game type and its dungeon record.
#include "support/stage_kinds.h"

#include <gtest/gtest.h>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/lang/lang_enum.h"

namespace vesk::test {
namespace {

using common_lib::stage::stage_enum;
using common_lib::stage::stage_group;
using logic::lang::lang_enum;

// The game types run 7, 8, 9 and then 11, so a type cannot be worked out from a row's place in the
// list; each id is paired with its own number. The automatic-only question at the end goes to the
// static stage_manager with the id cast to int, and is asked for the slime cave.
TEST(expedition_stage_kinds, the_four_expeditions_register_their_group_without_heroes_and_their_records) {
  // All the rows share the group, hero_use false and five party slots, while enter_lv follows no
  // order (500, 300, 100, 2000). name_key holds the address of the lang_enum member, not a text.
  expect_stage_kinds({
      {.id = stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR,
       .game_type = 7,
       .group = stage_group::expedition,
       .hero_use = false,
       .name_key = &lang_enum::DUNGEON_CURSED_DOOR,
       .party_slots = 5,
       .enter_lv = 500},
      {.id = stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE,
       .game_type = 8,
       .group = stage_group::expedition,
       .hero_use = false,
       .name_key = &lang_enum::DUNGEON_SLIME_CAVE,
       .party_slots = 5,
       .enter_lv = 300},
      {.id = stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM,
       .game_type = 9,
       .group = stage_group::expedition,
       .hero_use = false,
       .name_key = &lang_enum::DUNGEON_SLIME_GOLD_ROOM,
       .party_slots = 5,
       .enter_lv = 100},
      {.id = stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM,
       .game_type = 11,
       .group = stage_group::expedition,
       .hero_use = false,
       .name_key = &lang_enum::DUNGEON_GOLEM_ROOM,
       .party_slots = 5,
       .enter_lv = 2000},
  });
  // The expeditions fight on automatic only.
  EXPECT_TRUE(common_lib::stage::stage_manager::is_control_auto_only(
      static_cast<int>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE)));
}

}  // namespace
}  // namespace vesk::test
