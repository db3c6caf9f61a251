/*
 * Drives one whole_game for a gtest fixture: SetUp boots it and walks it to the lobby while
 * collecting traced lines, and the helpers then pass waits, taps and captures on to it. TearDown
 * drops the shared display and clock handles before shutting the game down.
 */
#include "recipes/recipe_game.h"

#include "logic/game/game_manager.h"
#include "platform/core/trace.h"
#include "platform/display/display_object.h"
#include "platform/display/display_stage.h"
#include "program_texts.h"
#include "support/harness.h"
#include "support/program_texts.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::test::recipes {

void recipe_game::SetUp() {
  // Set before boot so that lines traced during boot are kept too.
  platform::set_trace_sink([this](const std::string& in_line) { start_up_lines_.push_back(in_line); });
  ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("recipes")}));
  // The program's own texts join the table the game loaded as it booted.
  ASSERT_TRUE(add_program_texts(program_texts::RECORDS, program_texts::NAMED));
  clock_ = game_.clock();
  display_ = game_.display();
  // Held in a variable because a failed ASSERT returns at once, which would skip removing the
  // sink.
  const bool arrived = game_.to_lobby([] {
    auto& done = tutorial::tutorial_data_manager::getInstance();
    using e = tutorial::tutorial_enum;
    for (int id : {e::TYPE_DRAGON_STONE, e::TYPE_DRAGON_CLEAR, e::TYPE_TRIAL, e::TYPE_TRIAL_CLEAR})
      done.push_data(id, true);
  });
  platform::set_trace_sink(nullptr);
  ASSERT_TRUE(arrived) << "stage " << whole_game::stage_id();
}

void recipe_game::TearDown() {
  // TearDown also runs after a failed SetUp, where the sink may still capture this fixture.
  platform::set_trace_sink(nullptr);
  display_.reset();
  clock_.reset();
  game_.shut_down();
}

bool recipe_game::frames_until(const std::function<bool()>& in_done, double in_max_ms) {
  return game_.frames_until(in_done, in_max_ms);
}

void recipe_game::run_ms(double in_ms) { game_.run_ms(in_ms); }

void recipe_game::tap(const platform::display_object& in_obj) {
  game_.tap(in_obj);
  test::frame(display_.get(), FRAME_MS, false);
}

bool recipe_game::lobby() {
  const bool settled = frames_until(
      [] { return whole_game::lobby_idle() && logic::game::game_manager::getInstance().gpu_root()->touchable(); },
      5000);
  // Runs even after a timed-out wait; only the wait decides the answer.
  run_ms(3500);  // the entry curtain fades out
  return settled;
}

bool recipe_game::capture(const std::string& in_name) { return game_.capture(in_name); }

}  // namespace vesk::test::recipes
