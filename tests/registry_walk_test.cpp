// The kinds' registries walked through the whole game as a player meets them: every dungeon
// the stage kinds' registry holds is entered by a tap on its card in the dungeon selection,
// and every lobby menu the lobby shows opens its window. The kinds come from the
// registries, so a new kind is walked by these tests as it stands.
#include "support/registry_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/whole_game.h"

namespace {

using vesk::test::whole_game;

class registry_walk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("registry_walk")}));
    ASSERT_TRUE(game_.to_lobby(vesk::test::prepare_dungeon_entries));
    game_.run_ms(3500);  // the entry curtain fades out
  }
  void TearDown() override { game_.shut_down(); }

  whole_game game_;
};

TEST_F(registry_walk, every_dungeon_is_entered_by_a_tap_on_its_card) {
  std::vector<std::string> walked;
  EXPECT_EQ(vesk::test::walk_dungeons(game_, &walked), std::vector<std::string>{});
  // Of every group: the normal page's dragon hunt and trial (story), the expeditions, and the
  // side dungeons and the tower (dungeon).
  for (const char* kind : {"ID_DUNGEON_TRIAL", "ID_DUNGEON_EXPEDITION_GOLEM_ROOM", "ID_DUNGEON_TIME_ATTACK"})
    EXPECT_NE(std::find(walked.begin(), walked.end(), kind), walked.end()) << kind;
}

TEST_F(registry_walk, every_lobby_menu_is_reached_and_opens_a_window) {
  std::vector<std::string> no_window;
  std::vector<std::string> walked;
  EXPECT_EQ(vesk::test::walk_lobby_menus(game_, &no_window, &walked), std::vector<std::string>{});
  EXPECT_GE(walked.size(), 15u);
  // The one menu of the lobby that opens no window: it unfolds its sub-menus (the game
  // services' menus, which ask a service absent offline).
  EXPECT_EQ(no_window, std::vector<std::string>{"TYPE_PLATFORM"});
}

}  // namespace
