// The stages outside battle (the lobby, the login, the story scenes, the rebirth step, the
// purchase wait and the developer bench): no group, no game type, no record; they are built
// after every battle stage, so they are drawn above them, the login above the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "support/stage_kinds.h"

namespace vesk::test {
namespace {

using common_lib::stage::stage_enum;
using common_lib::stage::stage_manager;

TEST(lobby_stage_kinds, the_screens_outside_battle_are_in_no_group_and_built_after_the_battle_stages) {
  expect_stage_kinds({
      {.id = stage_enum::ID_WORLD},
      {.id = stage_enum::ID_LOGIN},
      {.id = stage_enum::ID_STORY},
      {.id = stage_enum::ID_STORY_TALK},
      {.id = stage_enum::ID_REBIRTH},
      {.id = stage_enum::ID_PURCHASE_ING},
      {.id = stage_enum::ID_TEST},
  });
  const auto order = stage_manager::build_order();
  const auto at = [&order](unsigned in_id) { return std::find(order.begin(), order.end(), in_id) - order.begin(); };
  EXPECT_LT(at(stage_enum::ID_WORLD), at(stage_enum::ID_LOGIN));
  for (unsigned id : order) {
    if (stage_manager::is_ingame_stage(static_cast<int>(id))) {
      EXPECT_LT(at(id), at(stage_enum::ID_WORLD)) << id;
    }
  }
}

}  // namespace
}  // namespace vesk::test
