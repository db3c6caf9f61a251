#include "recipes/recipe_game.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "platform/core/clock.h"
#include "platform/core/trace.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "stages/world/brain.h"
#include "stages/world/stage_world.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::test::recipes {

void recipe_game::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto db = std::filesystem::path(VESK_BINARY_DIR) / "test-recipes" /
                  (std::string(info->test_suite_name()) + "." + info->name() + ".db");
  platform::set_trace_sink([this](const std::string& in_line) { start_up_lines_.push_back(in_line); });
  clock_ = boot_process(db);
  platform::set_trace_sink(nullptr);
  ASSERT_TRUE(clock_);
  display_ = boot_display();
  boot_stages({});
  start_clocks();
  auto& done = tutorial::tutorial_data_manager::getInstance();
  using e = tutorial::tutorial_enum;
  for (int id : {e::TYPE_INTRO_REMEMBRANCE, e::TYPE_INTRO, e::TYPE_PET_TAKE_1, e::TYPE_DRAGON_STONE,
                 e::TYPE_DRAGON_CLEAR, e::TYPE_TRIAL, e::TYPE_TRIAL_CLEAR})
    done.push_data(id, true);
  (void)logic::services::stories().push_data(1, false);
}

void recipe_game::TearDown() {
  platform::set_trace_sink(nullptr);
  shut_down(display_);
}

bool recipe_game::frames_until(const std::function<bool()>& in_done, double in_max_ms) {
  return test::frames_until(display_.get(), in_done, in_max_ms, FRAME_MS);
}

void recipe_game::run_ms(double in_ms) { test::run_for(display_.get(), in_ms, FRAME_MS); }

void recipe_game::tap(const platform::display_object& in_obj) {
  const auto b = in_obj.get_bounds(display_.get());
  display_->on_pointer_down(0, b.x + b.width / 2, b.y + b.height / 2);
  display_->on_pointer_up(0, b.x + b.width / 2, b.y + b.height / 2);
  test::frame(display_.get(), FRAME_MS);
}

bool recipe_game::lobby() {
  auto& manager = common_lib::stage::stage_manager::getInstance();
  if (!manager.change_stage(common_lib::stage::stage_enum::ID_WORLD)) return false;
  const bool settled = frames_until(
      [&manager] {
        auto w = std::dynamic_pointer_cast<stages::world::stage_world>(
            manager.get_stage(common_lib::stage::stage_enum::ID_WORLD));
        // Settled: in its idle state, and the game takes touches again (no loading circle).
        return w && w->brain() && w->brain()->current_state_type() == 0 &&
               logic::game::game_manager::getInstance().gpu_root()->touchable();
      },
      5000);
  run_ms(100);
  return settled;
}

bool recipe_game::capture(const std::string& in_name) {
  const auto dir = std::filesystem::path(VESK_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  return platform::render_stage_to_png(*display_, (dir / in_name).string());
}

}  // namespace vesk::test::recipes
