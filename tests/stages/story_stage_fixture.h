/*
 * Builds a fresh world for each story-stage test and takes it down afterwards; tests derive from
 * the fixture, switch stages and pump frames. The tutorial double's callbacks read tutorial_ at
 * the moment they are called and write steps_, ends_ and advances_, so a test sets tutorial_
 * before entering a stage and reads the records after it. Stages come from a factory keyed by id,
 * and the type given to stage() has to match the case for that id. A derived fixture that
 * overrides SetUp or TearDown calls the base first in set-up and last in tear-down.
 */
#pragma once
// Set-up of the story-stage tests: fake clock, a 1360 x 768 display tree whose GPU root
// holds the stage registry, the shell's services, a tutorial engine double whose running
// tutorial the test sets (it records the steps, ends and advances asked of it), and the
// real story talk, story, purchase-wait and bench stages among plain stand-in stages.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_object_container.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "service_installer.h"
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/purchase_ing/stage_purchase_ing.h"
#include "stages/story/stage_story.h"
#include "stages/story_talk/stage_story_talk.h"
#include "stages/test/stage_test.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace story_stage_test {

// A stage that builds at once and counts its arrivals.
class plain_stage : public vesk::common_lib::stage::stage_abstract {
 public:
  void show() override {
    // While check_loading() answers true an arrival is not counted; init() calls show() itself
    // after complete_load().
    if (check_loading()) return;
    set_visible(true);
    ++shows;
  }
  int shows = 0;

 protected:
  void init() override {
    complete_load();
    show();
  }
};

class story_stage_fixture : public ::testing::Test {
 protected:
  // Width of the display the fixture builds.
  static constexpr double SCREEN_WIDTH = 1360;

  void SetUp() override {
    // The clock is replaced before the reset and the services, so that nothing set up below starts
    // on another clock.
    clock_ = vesk::platform::install_fake_clock();
    vesk::test::reset_all();
    vesk::logic::enums::set_screen_metrics(1360, 768, 768, 60);
    vesk::conf::select_mode(vesk::conf::MODE_RELEASE);
    vesk::service_installer::install();
    auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
    tuto.on_current_type = [this] { return tutorial_; };
    // Type 0 asks whether any tutorial runs. With tutorial_ at 49, types 0 and 49 answer true and
    // 51 false; with tutorial_ at 0 even type 0 answers false.
    tuto.on_is_playing = [this](int in_type) { return tutorial_ != 0 && (in_type == 0 || in_type == tutorial_); };
    tuto.on_next_step = [this](double, std::any in_data) {
      steps_.push_back(std::move(in_data));
      return true;
    };
    tuto.on_end = [this] {
      ++ends_;
      return true;
    };
    tuto.on_next_step_if_playing = [this](int in_a, int in_b) {
      // The request is recorded before it is answered, so advances_ also holds the pairs that were
      // refused.
      advances_.emplace_back(in_a, in_b);
      return tutorial_ == in_a || tutorial_ == in_b;
    };
    display_ = vesk::platform::display_stage::create(1360, 768);
    root_ = vesk::platform::display_object_container::create();
    display_->add_child(root_);
    vesk::logic::game::game_manager::getInstance().set_gpu_root(root_);
    auto& stages = vesk::common_lib::stage::stage_manager::getInstance();
    // The factory has to be in place before build_stages() below; ids without a case of their own,
    // such as the lobby's 1, become plain stages.
    stages.set_stage_factory([](unsigned in_id) -> std::shared_ptr<vesk::common_lib::stage::stage_abstract> {
      switch (in_id) {
        case 3:
          return vesk::stages::story::stage_story::create();
        case 4:
          return vesk::stages::story_talk::stage_story_talk::create();
        case 6:
          return vesk::stages::purchase_ing::stage_purchase_ing::create();
        case 7:
          return vesk::stages::test::stage_test::create();
        case 23:
          return vesk::stages::dungeon_dragon::stage_dungeon_dragon::create();
        default:
          return vesk::platform::make_node<plain_stage>();
      }
    });
    root_->add_child(vesk::common_lib::stage::stage_manager::instance_ptr());
    stages.build_stages();
    vesk::test::start_clocks();
  }
  void TearDown() override {
    vesk::test::reset_all();
    // The reset runs while the display tree still stands. Disposed nodes are collected only after
    // both owners are dropped, and the clock is removed last.
    root_.reset();
    display_.reset();
    vesk::platform::display_object::collect_disposed();
    vesk::platform::set_clock(nullptr);
  }

  void pump(double in_ms, double in_step_ms = 1000.0 / 60) { vesk::test::run_for(display_.get(), in_ms, in_step_ms); }
  static vesk::common_lib::stage::stage_manager& stages() {
    return vesk::common_lib::stage::stage_manager::getInstance();
  }
  template <class T>
  static T* stage(unsigned in_id) {
    // The cast is unchecked and the pointer does not own the stage, which stays with the stage
    // manager.
    return static_cast<T*>(stages().get_stage(in_id).get());
  }
  template <class T>
  const T* last_step() const {
    // Gives null both when no step was recorded and when the last one holds another type. The
    // pointer goes into steps_, so it must be used before the next step is appended or the list is
    // cleared.
    return steps_.empty() ? nullptr : std::any_cast<T>(&steps_.back());
  }
  bool save_png(const std::string& in_name) {
    const std::string dir = std::string(VESK_BINARY_DIR "/screens/");
    std::filesystem::create_directories(dir);
    return vesk::platform::render_stage_to_png(*display_, dir + in_name);
  }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  std::shared_ptr<vesk::platform::display_stage> display_;
  std::shared_ptr<vesk::platform::display_object_container> root_;
  int tutorial_ = 0;
  int ends_ = 0;
  std::vector<std::any> steps_;
  std::vector<std::pair<int, int>> advances_;
};

}  // namespace story_stage_test
