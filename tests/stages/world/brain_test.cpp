// The lobby brain on a shown lobby: which requests it refuses, the exit run into the
// battle stage of the game type, and the three scripted walks the story tutorials ask for.
#include "stages/world/brain.h"

#include <cmath>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/unit/unit.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/scene/character_scene.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/world_enum.h"
#include "support/fake_services.h"
#include "support/lobby_fixture.h"

namespace lobby_test {
namespace {

using vesk::logic::game::game_enum;
using vesk::logic::game::game_manager;
using vesk::stages::world::world_enum;

class lobby_brain : public lobby_fixture {
 protected:
  void SetUp() override {
    lobby_fixture::SetUp();
    auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
    tuto.on_next_step = [this](double, std::any) {
      ++next_steps_;
      return true;
    };
    tuto.on_end = [this] {
      ++ends_;
      return true;
    };
  }
  vesk::stages::world::brain& brain() { return *world()->brain(); }
  static bool battle_loaded() {
    auto s = std::dynamic_pointer_cast<vesk::stages::ingame_abstract::stage_ingame_abstract>(
        stage_manager::getInstance().get_stage(current_stage()));
    return !s || s->brain_abstract();  // a stand-in stage has nothing to load
  }
  static float hero_x() { return world()->hero()->x(); }
  static std::shared_ptr<vesk::obj::pet::ui::my_pet_list> pets() { return world()->character_scene()->pet_list(); }
  // Pets 15, 8, 1 and 3 in the row, as the intro tutorial places them (forced, not owned).
  static void intro_party() { ASSERT_TRUE(world()->character_scene()->reset_for_intro_type1()); }

  int next_steps_ = 0;
  int ends_ = 0;
};

TEST_F(lobby_brain, refuses_unknown_ids_and_a_repeated_request_without_entering_again) {
  lobby();
  for (int id : {-1, 6, 7, 100}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(brain().change_state(id));
    EXPECT_FALSE(brain().get_state(id));
    EXPECT_EQ(state(), 0);
  }
  EXPECT_FALSE(brain().change_state(world_enum::STATE_IDLE));
  // The exit run's entry takes the touches away; a second request must not enter again.
  ASSERT_TRUE(brain().change_state(world_enum::STATE_MOVE));
  EXPECT_FALSE(world()->touchable());
  world()->set_touchable(true);
  EXPECT_FALSE(brain().change_state(world_enum::STATE_MOVE));
  EXPECT_TRUE(world()->touchable());
  // A guarded request with a stale expected state is refused.
  EXPECT_FALSE(brain().change_state(world_enum::STATE_IDLE, brain().get_state(world_enum::STATE_INTRO_MOVE)));
  EXPECT_TRUE(brain().change_state(world_enum::STATE_IDLE, brain().get_state(world_enum::STATE_MOVE)));
}

TEST_F(lobby_brain, after_clear_every_call_refuses) {
  lobby();
  EXPECT_TRUE(brain().clear());
  EXPECT_EQ(brain().current_state_type(), -1);
  EXPECT_FALSE(brain().change_state(world_enum::STATE_MOVE));
  EXPECT_FALSE(brain().update_state_machine(0.1));
  EXPECT_FALSE(brain().get_state(world_enum::STATE_IDLE));
}

TEST_F(lobby_brain, the_exit_run_leads_to_the_battle_stage_of_the_game_type) {
  struct walk_case {
    const char* name;
    int infinity_stage;  // current stage of dungeon 21 (above 0: the normal dungeon is 21)
    int game_type;
    unsigned stage_id;
  };
  for (const walk_case& c : {walk_case{"main dungeon", 0, 0, 20u}, walk_case{"infinity dungeon", 30, 2, 21u}}) {
    SCOPED_TRACE(c.name);
    set_dungeon(21, c.infinity_stage, c.infinity_stage);
    lobby();
    event_log log;
    log.watch(game_manager::getInstance(), {game_enum::EVENT_ENTER_GAME, game_enum::EVENT_START});
    world()->ui_scene()->btn_start()->on_tap();
    EXPECT_EQ(game_manager::getInstance().game_type(), c.game_type);
    EXPECT_EQ(log.count(game_enum::EVENT_ENTER_GAME), 1);
    EXPECT_EQ(state(), static_cast<int>(world_enum::STATE_MOVE));
    EXPECT_FALSE(world()->touchable());

    // Runners move 1000 px per second of real frame time; a stalled frame counts as one
    // nominal frame, so nobody jumps.
    const float x0 = hero_x();
    frame();
    EXPECT_NEAR(hero_x() - x0, 1000.0 / 60, 0.5);
    const float x1 = hero_x();
    frame(2000);
    EXPECT_LT(hero_x() - x1, 1000.0 / 60 + 0.5);

    // A second request during the run does not restart it.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
    EXPECT_EQ(state(), static_cast<int>(world_enum::STATE_MOVE));

    ASSERT_TRUE(frames_until([] { return state() != static_cast<int>(world_enum::STATE_MOVE); }, 5000));
    EXPECT_GE(hero_x(), vesk::logic::enums::WIDTH + 200);
    EXPECT_EQ(log.count(game_enum::EVENT_START), 1);
    ASSERT_TRUE(frames_until([&] { return current_stage() == c.stage_id; }, 5000)) << current_stage();
    EXPECT_FALSE(world()->brain()) << "the lobby is disposed by the stage change";
    // The battle builds before the next case goes back to the lobby.
    ASSERT_TRUE(frames_until([] { return battle_loaded(); }, 10000));
  }
}

TEST_F(lobby_brain, the_start_request_is_dropped_outside_idle) {
  lobby();
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_MOVE));
  game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
  EXPECT_EQ(state(), static_cast<int>(world_enum::STATE_INTRO_MOVE));
  EXPECT_TRUE(world()->ui_scene()->visible());
}

TEST_F(lobby_brain, the_exit_run_without_any_runner_enters_the_game_in_its_first_frame) {
  lobby();
  world()->hero()->set_visible(false);
  for (const auto& p : pets()->data()) p->set_visible(false);
  ASSERT_TRUE(brain().change_state(world_enum::STATE_MOVE));
  frame();
  EXPECT_EQ(state(), static_cast<int>(world_enum::STATE_ENTER_GAME));
}

TEST_F(lobby_brain, the_intro_walk_brings_the_heroine_to_her_battle_start_and_the_party_behind_her) {
  lobby();
  intro_party();
  ASSERT_FLOAT_EQ(hero_x(), -100);
  ASSERT_EQ(pets()->data().size(), 4u);
  std::vector<float> gaps;
  for (const auto& p : pets()->data()) gaps.push_back(hero_x() - p->x());
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_MOVE));
  run_ms(500);
  EXPECT_FALSE(brain().change_state(world_enum::STATE_INTRO_MOVE)) << "a second request does not restart it";
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 3000));
  const float dest = static_cast<float>(vesk::logic::enums::WIDTH * 0.74);
  EXPECT_FLOAT_EQ(hero_x(), dest);
  EXPECT_EQ(next_steps_, 1);
  // The pets kept their spacing up to the frame before her arrival, in which they stand still.
  for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(dest - pets()->data()[i]->x(), gaps[i], 1000.0 / 60 + 1);

  // Already at or past her destination: she is put on it in the first frame.
  world()->hero()->set_x(dest + 300);
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_MOVE));
  frame();
  EXPECT_FLOAT_EQ(hero_x(), dest);
  EXPECT_EQ(state(), 0);
  EXPECT_EQ(next_steps_, 2);
}

TEST_F(lobby_brain, the_intro_rush_of_pet_13_and_its_absence) {
  lobby();
  intro_party();
  // No pet 13 in the lobby: the tutorial ends and the lobby idles in the frame of the request.
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_DNESS_MOVE));
  EXPECT_EQ(state(), 0);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(next_steps_, 0);

  ASSERT_TRUE(world()->character_scene()->reset_for_intro_type2());
  auto dness = pets()->get_unit_using_index(13, false, false);
  ASSERT_TRUE(dness);
  EXPECT_LT(dness->right(), 1);
  EXPECT_FLOAT_EQ(world()->hero()->alpha(), 0.5F);
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_DNESS_MOVE));
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 10000));
  EXPECT_FLOAT_EQ(dness->x(), static_cast<float>(vesk::logic::enums::WIDTH * 0.2));
  EXPECT_EQ(next_steps_, 1);
  EXPECT_EQ(ends_, 1);
}

TEST_F(lobby_brain, the_pets_run_off_to_the_left_past_the_start_line) {
  lobby();
  intro_party();
  world()->character_scene()->refresh_pos();
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_PET_MOVE_BACK));
  frame();
  EXPECT_EQ(state(), static_cast<int>(world_enum::STATE_INTRO_PET_MOVE_BACK));
  ASSERT_TRUE(frames_until([] { return state() == 0; }, 5000));
  for (const auto& p : pets()->data()) EXPECT_LE(p->right(), -100);
  EXPECT_EQ(next_steps_, 1);

  // Without any pet the tutorial goes on at once.
  pets()->clear_items(false);
  ASSERT_TRUE(brain().change_state(world_enum::STATE_INTRO_PET_MOVE_BACK));
  frame();
  EXPECT_EQ(state(), 0);
  EXPECT_EQ(next_steps_, 2);
}

}  // namespace
}  // namespace lobby_test
