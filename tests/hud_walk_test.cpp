// The battle HUDs walked through the whole game as a player meets them: on the bar of every
// battle stage kind the stage kinds' registry holds, every button the bar created stands where
// a finger reaches it, on no other button, and its tap opens its window or changes its state; on
// the window it opens, every button that window joined (the pause window's grid of the lobby's
// menus) opens the window its join names.
// The kinds come from the registry and the buttons from the bars as built, so a new kind or
// button is walked by this test as it stands. The game plays against the tests' well-behaved
// loopback server, as the desktop program does with --server, so that the arena's match is
// made and its bar walked too.
#include "support/hud_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_kind_registry.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_factory.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "support/server/fake_game_server.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"

namespace {

using vesk::test::whole_game;

class hud_walk : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the loopback server program answers: the well-behaved boot and online half, and a bare
    // header for every other request.
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("hud_walk"), .server = "http://" + server_->address()}));
    ASSERT_TRUE(game_.to_lobby(vesk::test::prepare_battle_huds));
    game_.run_ms(3500);  // the entry curtain fades out
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }

  std::unique_ptr<vesk::test::fake_game_server> server_;
  whole_game game_;
};

TEST_F(hud_walk, every_button_of_every_battle_bar_is_reached_and_does_what_it_is_for) {
  std::vector<std::string> walked;
  std::vector<std::string> not_entered;
  std::vector<std::string> joins;
  EXPECT_EQ(vesk::test::walk_battle_huds(game_, &walked, &not_entered, &joins), std::vector<std::string>{});
  // The expeditions' tick, whose clear and pay arrive on their own in the main battle and the lobby.
  EXPECT_EQ(vesk::test::walk_expedition_ticks(game_), std::vector<std::string>{});
  // Every battle kind with a game type is walked, the arena's included; those without one (a
  // placeholder stage, the PvP tower) nothing enters.
  using vesk::common_lib::stage::stage_kind_registry;
  for (const auto& name : not_entered) {
    for (unsigned id : stage_kind_registry::ids()) {
      const auto* k = stage_kind_registry::find(id);
      if (k && name == k->constant) {
        EXPECT_LT(k->game_type, 0) << name;
      }
    }
  }
  EXPECT_NE(std::find(walked.begin(), walked.end(), "ID_DUNGEON_PVP"), walked.end());
  // The game's own: the main and infinity dungeons, the two story dungeons, the five side
  // dungeons, the four expeditions and the arena.
  EXPECT_GE(walked.size(), 14u);
  // The arena's match was made by the server and fought: its start went out.
  EXPECT_GE(server_->count("pvp_start_req"), 1u);
  // Every menu of both pause grids (the bolteron dungeon's and the others') whose tap opens a
  // window was tapped from a battle's pause window and opened it.
  namespace menu = vesk::stages::world::game_ui::menu;
  for (bool bolteron : {false, true}) {
    for (const auto* d : menu::menu_registry::pause(bolteron)) {
      const auto m = menu::menu_factory::make(d->kind, nullptr);
      if (!m || !m->opening()) continue;
      EXPECT_NE(std::find(joins.begin(), joins.end(), "POPUP_PAUSE: " + m->join_name()), joins.end()) << m->join_name();
      m->dispose();
    }
  }
}

}  // namespace
