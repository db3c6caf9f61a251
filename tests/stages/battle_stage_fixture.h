#pragma once
// A dungeon battle stage headless on the fake clock: a fresh save in its own file, the
// real layers and stage registry with the one stage under test (and the lobby), the
// game's services, placeholder art; entered through the game-type map as the lobby's
// start button does, then driven frame by frame while the brain's states are recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "obj/team/enemy_team.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/world/stage_world.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"

namespace dungeon_battle_test {

// The battle tutorials a player has had by the stages these tests play (level-up, game
// speed, tap dragon, rebirth, skill, monster skill, second pet draw, artifact, equipment,
// reward box, mission) and the review question past stage 205 (1000): recorded, they
// hold no battle.
inline constexpr int REVIEW_ASKED = 1000;
inline constexpr int BATTLE_TUTORIALS_DONE[] = {2, 3, 54, 7, 10, 11, 5, 12, 13, 6, 8, REVIEW_ASKED};

class battle_stage_fixture : public ::testing::Test {
 public:
  static constexpr double FRAME_MS = 1000.0 / 60.0;

 protected:
  using stage_maker = std::function<std::shared_ptr<vesk::common_lib::stage::stage_abstract>()>;
  battle_stage_fixture(unsigned in_stage_id, int in_game_type, stage_maker in_make)
      : stage_id_(in_stage_id), game_type_(in_game_type), make_(std::move(in_make)) {}

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-dungeons" /
               (std::string(info->test_suite_name()) + "." + info->name() + ".db");
    clock_ = vesk::test::boot_process(db_path_);
    ASSERT_TRUE(clock_);
    display_ = vesk::test::boot_display();
    vesk::test::boot_stages([this](unsigned in_id) -> std::shared_ptr<vesk::common_lib::stage::stage_abstract> {
      if (in_id == stage_id_) return make_();
      if (in_id == 1) return vesk::stages::world::stage_world::create();
      return nullptr;
    });
    for (int id : BATTLE_TUTORIALS_DONE) vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, false);
    // The player has watched the intro comic, which would otherwise come before the battle.
    (void)vesk::logic::services::stories().push_data(1, false);
    vesk::test::start_clocks();
  }

  void TearDown() override {
    vesk::platform::set_trace_sink(nullptr);
    vesk::test::shut_down(display_);
  }

  vesk::stages::ingame_abstract::stage_ingame_abstract* battle_stage() const {
    return dynamic_cast<vesk::stages::ingame_abstract::stage_ingame_abstract*>(
        vesk::common_lib::stage::stage_manager::getInstance().get_stage(stage_id_).get());
  }
  int state() const {
    auto* s = battle_stage();
    return s && s->brain_abstract() ? s->brain_abstract()->current_state_type() : -1;
  }
  // Records each state the stage passes through on the way.
  bool frames_until(const std::function<bool()>& in_done, double in_max_ms) {
    return vesk::test::frames_until(
        display_.get(),
        [&] {
          if (const int now = state(); visited_.empty() || visited_.back() != now) visited_.push_back(now);
          return in_done();
        },
        in_max_ms, FRAME_MS);
  }
  bool until_state(int in_state, double in_max_ms = 30000) {
    return frames_until([this, in_state] { return state() == in_state; }, in_max_ms);
  }
  void enter() {
    vesk::logic::game::game_manager::getInstance().set_game_type(game_type_);
    ASSERT_TRUE(vesk::logic::game::game_etc_manager::getInstance().next_stage());
    ASSERT_EQ(vesk::common_lib::stage::stage_manager::getInstance().current_stage_id(), stage_id_);
  }

  // The wave that cannot be built: the enemy side is taken from the battle while the
  // party runs (state in_run_state), so the wave state (in_wave_state) reserves
  // nothing. The frame loop stays in the wave state and each 30 s of real time the
  // wave is made again, each failure traced; once the side is back, the next rebuild
  // brings the wave and the battle.
  void expect_unbuildable_wave_waits_for_the_rebuild(int in_run_state, int in_wave_state, int in_battle_state) {
    std::vector<std::string> errors;
    vesk::platform::set_trace_sink([&errors](const std::string& in_line) {
      if (in_line.find("make monster error!") != std::string::npos) errors.push_back(in_line);
    });
    enter();
    ASSERT_TRUE(until_state(in_run_state)) << "state " << state();
    auto& battle = vesk::logic::battle::battle_manager::getInstance();
    const auto side = battle.enemy_team();
    ASSERT_NE(side, nullptr);
    battle.set_enemy_team(nullptr);
    ASSERT_TRUE(until_state(in_wave_state));
    EXPECT_EQ(errors.size(), 1u);
    frames_until([] { return false; }, 25000);
    EXPECT_EQ(state(), in_wave_state);
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_TRUE(frames_until([&] { return errors.size() == 2; }, 10000));
    EXPECT_EQ(state(), in_wave_state);
    battle.set_enemy_team(side);
    ASSERT_TRUE(until_state(in_battle_state, 40000)) << "state " << state();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(side->unit_items_alive().empty());
    vesk::platform::set_trace_sink(nullptr);
  }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  std::shared_ptr<vesk::platform::display_stage> display_;
  std::filesystem::path db_path_;
  std::vector<int> visited_;  // the brain states in the order entered, as seen per frame

 private:
  unsigned stage_id_;
  int game_type_;
  stage_maker make_;
};

}  // namespace dungeon_battle_test
