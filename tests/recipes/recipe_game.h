#pragma once
// The whole game booted for the recipes' tests through its real entry (support/whole_game.h):
// a fresh process on the fake clock, the document with every installer of the start-up list
// (the start-up report among them, whose lines are kept), the login and the idle lobby of a
// returning player, on a save in this test's own folder. The player has seen the lobby's story
// scenes, so the lobby settles without a tutorial.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/whole_game.h"

namespace vesk::platform {
class display_object;
class display_stage;
class fake_clock;
}  // namespace vesk::platform

namespace vesk::test::recipes {

class recipe_game : public ::testing::Test {
 public:
  static constexpr double FRAME_MS = whole_game::FRAME_MS;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The warnings traced while the game booted to the lobby.
  const std::vector<std::string>& start_up_lines() const { return start_up_lines_; }
  bool frames_until(const std::function<bool()>& in_done, double in_max_ms);
  void run_ms(double in_ms);
  // A press and release at the centre of the object, through the display's pointer, and a frame.
  void tap(const platform::display_object& in_obj);
  // Lets the lobby settle: in its idle state, the game taking touches (no loading circle) and
  // the entry curtain faded out; false when it does not.
  bool lobby();
  // A PNG of the whole display under the build's screens folder.
  bool capture(const std::string& in_name);

  whole_game game_;
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;

 private:
  std::vector<std::string> start_up_lines_;
};

}  // namespace vesk::test::recipes
