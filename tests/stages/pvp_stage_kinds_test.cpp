// The arena's and the PvP tower's registered stage ids: the PvP group, each with its
// dungeon record; the tower has no game type of its own.
#include <gtest/gtest.h>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/lang/lang_enum.h"
#include "support/stage_kinds.h"

namespace vesk::test {
namespace {

using common_lib::stage::stage_enum;
using common_lib::stage::stage_group;
using logic::lang::lang_enum;

TEST(pvp_stage_kinds, arena_and_tower_register_the_pvp_group_and_their_records) {
  expect_stage_kinds({
      {.id = stage_enum::ID_DUNGEON_PVP,
       .game_type = 13,
       .group = stage_group::pvp,
       .name_key = &lang_enum::PVP_NORMAL,
       .party_slots = 6,
       .enter_lv = 1},
      {.id = stage_enum::ID_DUNGEON_PVP_TOWER,
       .group = stage_group::pvp,
       .name_key = &lang_enum::PVP_TOWER,
       .party_slots = 6,
       .enter_lv = 1},
  });
  // The arena fights on automatic only.
  EXPECT_TRUE(common_lib::stage::stage_manager::is_control_auto_only(static_cast<int>(stage_enum::ID_DUNGEON_PVP)));
}

}  // namespace
}  // namespace vesk::test
