// The battle HUDs walked through the whole game as a player meets them: on the bar of every
// battle stage kind the stage kinds' registry holds, every button the bar created stands where
// a finger reaches it, on no other button, and its tap opens its window or changes its state.
// The kinds come from the registry and the buttons from the bars as built, so a new kind or
// button is walked by this test as it stands.
#include "support/hud_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/stage/stage_kind_registry.h"
#include "support/whole_game.h"

namespace {

using vesk::test::whole_game;

class hud_walk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("hud_walk")}));
    ASSERT_TRUE(game_.to_lobby(vesk::test::prepare_battle_huds));
    game_.run_ms(3500);  // the entry curtain fades out
  }
  void TearDown() override { game_.shut_down(); }

  whole_game game_;
};

TEST_F(hud_walk, every_button_of_every_battle_bar_is_reached_and_does_what_it_is_for) {
  std::vector<std::string> walked;
  std::vector<std::string> not_entered;
  EXPECT_EQ(vesk::test::walk_battle_huds(game_, &walked, &not_entered), std::vector<std::string>{});
  // Every battle kind with a game type is walked but the arena's, whose match the offline game
  // cannot make; those without one (a placeholder stage, the PvP tower) nothing enters.
  using vesk::common_lib::stage::stage_kind_registry;
  for (const auto& name : not_entered) {
    for (unsigned id : stage_kind_registry::ids()) {
      const auto* k = stage_kind_registry::find(id);
      if (k && name == k->constant) {
        EXPECT_TRUE(k->game_type < 0 || k->group == vesk::common_lib::stage::stage_group::pvp) << name;
      }
    }
  }
  // The game's own: the main and infinity dungeons, the two story dungeons, the five side
  // dungeons and the four expeditions.
  EXPECT_GE(walked.size(), 13u);
}

}  // namespace
