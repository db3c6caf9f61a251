#pragma once
// The whole game booted for the recipes' tests: a fresh process on the fake clock with every
// installer run (the start-up report among them, whose lines are kept), the display with the
// layer tree, every registered stage made by its own maker, and a save in this test's own file.
// The player has seen the lobby's story scenes, so the lobby settles without a tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {
class display_object;
class display_stage;
class fake_clock;
}  // namespace vesk::platform

namespace vesk::test::recipes {

class recipe_game : public ::testing::Test {
 public:
  static constexpr double FRAME_MS = 1000.0 / 60.0;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The warnings traced while the installers ran.
  const std::vector<std::string>& start_up_lines() const { return start_up_lines_; }
  bool frames_until(const std::function<bool()>& in_done, double in_max_ms);
  void run_ms(double in_ms);
  // A press and release at the centre of the object, through the display's pointer.
  void tap(const platform::display_object& in_obj);
  // Shows the lobby and lets it settle; false when it does not.
  bool lobby();
  // A PNG of the whole display under the build's screens folder.
  bool capture(const std::string& in_name);

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;

 private:
  std::vector<std::string> start_up_lines_;
};

}  // namespace vesk::test::recipes
