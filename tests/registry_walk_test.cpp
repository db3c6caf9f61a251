// The kinds' registries walked through the whole game as a player meets them: every dungeon
// the stage kinds' registry holds is entered by a tap on its card in the dungeon selection (an
// expedition by its daily-reward window's enter too), its battle showing its scenery, and every
// lobby menu the lobby shows opens its window. The kinds come from the
// registries, so a new kind is walked by these tests as it stands.
#include "support/registry_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "contents/expedition/logic/data/local_data.h"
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

TEST_F(registry_walk, every_dungeon_is_entered_by_each_road_a_player_has_to_it) {
  std::vector<std::string> walked;
  EXPECT_EQ(vesk::test::walk_dungeons(game_, &walked), std::vector<std::string>{});
  // Of every group: the normal page's dragon hunt and trial (story), the expeditions, and the
  // side dungeons and the tower (dungeon).
  for (const char* kind : {"ID_DUNGEON_TRIAL", "ID_DUNGEON_EXPEDITION_GOLEM_ROOM", "ID_DUNGEON_TIME_ATTACK"})
    EXPECT_NE(std::find(walked.begin(), walked.end(), kind), walked.end()) << kind;
}

// A real expedition (the golem room) left without one of its facts, in turn: the walk names it
// on both roads a player has to it (its card and its daily-reward window's enter), with why.
TEST_F(registry_walk, an_expedition_left_without_a_fact_is_named_with_why_on_both_its_roads) {
  using vesk::common_lib::stage::stage_kind_registry;
  constexpr unsigned golem = vesk::common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM;
  const auto kept = *stage_kind_registry::find(golem);
  auto& table = vesk::contents::expedition::logic::data::local_data::getInstance();
  const std::string card = "ID_DUNGEON_EXPEDITION_GOLEM_ROOM: the tap on its card did not enter its stage: ";
  const std::string daily =
      "ID_DUNGEON_EXPEDITION_GOLEM_ROOM: the enter of its daily-reward window did not enter its stage: ";
  const std::string black =
      "ID_DUNGEON_EXPEDITION_GOLEM_ROOM: its battle shows no scenery: its scenery planner chose "
      "no background type (bg type -1) and no field";
  struct omission {
    const char* what;
    std::function<void()> take;
    std::vector<std::string> faults;
  };
  const std::string no_row = "data/tables/expedition.json holds no row for it (\"d_i\": 32)";
  const std::string curtain =
      "it played game type -1, which no stage plays (its descriptor gives no .game_type): the loading curtain never "
      "lifts";
  const omission omissions[] = {
      {"its table row", [&table] { ASSERT_TRUE(table.load_text("[]")); }, {card + no_row, daily + no_row}},
      {"its game type",
       [&kept] {
         auto d = kept;
         d.game_type = -1;
         (void)stage_kind_registry::add(d);
       },
       {card + curtain, daily + curtain}},
      {"its scenery",
       [&kept] {
         auto d = kept;
         d.scenery = {};
         (void)stage_kind_registry::add(d);
       },
       {black, black}},
  };
  for (const auto& o : omissions) {
    SCOPED_TRACE(o.what);
    o.take();
    const auto faults = vesk::test::walk_dungeon(game_, golem);
    (void)stage_kind_registry::add(kept);
    table.clear();
    EXPECT_EQ(faults, o.faults);
  }
  EXPECT_EQ(vesk::test::walk_dungeon(game_, golem), std::vector<std::string>{}) << "all put back";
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
