#pragma once
// A tutorial run on a headless 1360 x 768 tree with the real layer stack, popups and
// save groups, on the fake clock; kinds are test scripts registered per test.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/geometry.h"
#include "support/hub_counter.h"
#include "tutorial/logic/type/story/type_story.h"
#include "tutorial/logic/type/type_abstract.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::platform {
class display_stage;
}

namespace vesk::tutorial_test {

// A monster of that index with a plain box and no model.
class box_unit : public obj::unit::unit {
 public:
  explicit box_unit(int in_index = 0) : unit(1, in_index, 2, 0, -1, -1, false) {}
  int unit_type() const override { return 2; }
  void place(double in_x, double in_y, double in_width, double in_height) {
    init();
    init_brain("box", 0);
    set_rect(in_width, in_height);
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  }
};

// One step of a test script: what it does with the overlay's tools and the step's datum.
class script_kind;
using step_fn = std::function<void(script_kind&, const std::any&)>;

// What the scripts saw: (kind id, step number) in order, and each step's datum.
struct script_log {
  std::vector<std::pair<int, int>> steps;
  std::vector<std::any> data;
  std::vector<std::pair<int, bool>> ends;  // (id, is_skip)
};

class script_kind : public tutorial::logic::type::type_abstract {
 public:
  script_kind(int in_id, tutorial::ui::tutorial* in_overlay, bool in_push_data_when_skip, std::vector<step_fn> in_steps,
              script_log* in_log)
      : type_abstract(in_id, in_overlay, true, in_push_data_when_skip), steps_(std::move(in_steps)), log_(in_log) {
    step_end_ = static_cast<int>(steps_.size());
  }
  bool set_step(int in_step, const std::any& in_data) override;
  bool end(bool in_is_skip) override;
  std::string name() const override { return "script_" + std::to_string(type()); }

  using type_abstract::hide_msg;
  using type_abstract::next_step;
  using type_abstract::set_mask_all_area;
  using type_abstract::set_mask_info;
  using type_abstract::set_mask_info_using_data;
  using type_abstract::set_msg;
  using type_abstract::show_talk_bubble;

 private:
  std::vector<step_fn> steps_;
  script_log* log_;
};

// A story scene of in_steps steps that do nothing but wait for the next advance.
class story_script : public tutorial::logic::type::story::type_story {
 public:
  story_script(int in_id, tutorial::ui::tutorial* in_overlay, int in_steps) : type_story(in_id, in_overlay) {
    step_end_ = in_steps;
  }
  bool set_step(int in_step, const std::any&) override { return in_step >= 0 && in_step < step_end_; }
  std::string name() const override { return "story_" + std::to_string(type()); }
  using type_story::dispatch_find_pet;
};

class tutorial_fixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a test script as the kind of in_id.
  void add_script(int in_id, std::vector<step_fn> in_steps, bool in_push_data_when_skip = true);
  void add_story(int in_id, int in_steps);
  // Frames of 1000/60 ms (the last shorter) for in_ms, with the loop turns around them.
  void run(double in_ms);
  // Runs frames until the running tutorial's overlay has loaded (at most 2 s).
  bool run_until_loaded();
  void tap_at(float in_x, float in_y);
  // The rectangle the mask leaves open on the stage; empty when there is no hole.
  platform::rectangle hole() const;
  // The tab button whose touch area holds the hole's centre (null for any other control),
  // checked to fill the hole: the hole and the tab's touch area are the same rectangle.
  const platform::display_object* tab_filling_hole() const;
  // A PNG of the screen under build/screens/.
  bool shot(const std::string& in_name);
  void listen_hub(const std::string& in_name) { hub_.listen(in_name); }
  int hub_count(const std::string& in_name) const { return hub_.count(in_name); }
  // The requests the running tutorial sent: (code, additional info as text).
  std::vector<std::pair<int, std::string>> requests_;
  // Stops recording them, so that a request no screen listens for is heard by nothing.
  void stop_recording_requests() { listeners_.clear(); }

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> stage_;
  script_log log_;

 private:
  std::filesystem::path db_path_;
  std::vector<platform::listener_handle> listeners_;
  test::hub_counter hub_;
};

// A tutorial played on the real screens of a battle stage, driven by taps on the hole
// its mask leaves open.
class battle_tutorial_fixture : public tutorial_fixture {
 protected:
  // Stand-in battle stages: the pause menu stays open in them.
  static constexpr unsigned STAGE_TIME_ATTACK = 33;
  static constexpr unsigned STAGE_BOLTERON = 31;
  void enter_battle_stage(unsigned in_stage = STAGE_TIME_ATTACK);
  // Steps 1 and 2 of the battle-menu tutorials: the HUD's menu button (a rectangle here)
  // is found and tapped; then the real pause menu opens and reports its show.
  void open_pause_menu();
  // Taps the middle of the hole the mask leaves open.
  void tap_hole();
  // Makes the kind for the id, for kinds the installer does not make.
  template <class K>
  static void add_kind(int in_id) {
    tutorial::logic::type::type_factory::getInstance().add_kind(
        in_id, [](tutorial::ui::tutorial* in_overlay) { return std::make_unique<K>(in_overlay); });
  }
};

// The tutorial manager and the store of finished tutorials.
inline tutorial::tutorial_manager& mgr() { return tutorial::tutorial_manager::getInstance(); }
inline tutorial::tutorial_data_manager& done() { return tutorial::tutorial_data_manager::getInstance(); }
inline bool is_done(int in_id) { return done().is_exist(in_id); }

}  // namespace vesk::tutorial_test
