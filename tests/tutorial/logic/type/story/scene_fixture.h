#pragma once
// A tutorial run whose requests a stand-in screen answers as the stages do, for the
// tests that play whole scenes.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "logic/util/rect.h"
#include "platform/display/text_field.h"
#include "support/fake_services.h"
#include "support/tutorial_fixture.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/tool/msg/msg_abstract.h"
#include "tutorial/ui/tutorial.h"

namespace vesk::tutorial_test {

// Stands in for the stages: a find request is answered with a rectangle of its own (the
// n-th answer starts at x = 10 n), a skill request at the hit frame, the world's
// walk-ins, fades and curtains after their delays; stage changes and curtains are noted.
class scene_fixture : public tutorial_fixture {
 protected:
  void SetUp() override {
    tutorial_fixture::SetUp();
    answer_ = platform::listen(tutorial::tutorial_manager::getInstance(),
                               tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
                               [this](const platform::common_event& e) {
                                 if (const auto* d = common_lib::event::event_data_as<nlohmann::json>(e))
                                   answer(d->value("type", -1));
                               });
    auto& stages = test::fake<test::fake_stage>();
    stages.on_change_stage = [this](int32_t in_id) {
      stage_changes_.push_back(in_id);
      // The story-talk stage advances the remembered opening when it shows.
      if (in_id == 4) tutorial::tutorial_manager::getInstance().next_step(1);
      return true;
    };
    test::fake<test::fake_loading>().on_show_curtain = [this](std::function<void()> in_done, double in_sec, uint32_t,
                                                              const std::string&) {
      curtains_.push_back(in_sec);
      if (in_done) in_done();
    };
    test::fake<test::fake_mission>().on_add_value = [this](int32_t in_index, int32_t in_value) {
      missions_.emplace_back(in_index, in_value);
    };
    for (const char* name : {"enter_dungeon_dragon", "exit_ingame", "make_effect"}) listen_hub(name);
  }

  void answer(int in_code) {
    using e = tutorial::tutorial_enum;
    switch (in_code) {
      case e::STATE_FIND_ZEVI:
      case e::STATE_FIND_HERO:
      case e::STATE_FIND_PET:
      case e::STATE_FIND_ZUZUR:
      case e::STATE_FIND_DRAGON_STONE_MENU:
      case e::STATE_FIND_TRIAL_MENU:
      case e::STATE_FIND_START_BTN: {
        const double left = 10.0 * ++finds_;
        tutorial::tutorial_manager::getInstance().next_step(0, logic::util::rect(left, left + 80, 300, 420));
        break;
      }
      case e::STATE_USE_SKILL_PET:
      case e::STATE_INTRO_CHARACTER_WALK:
      case e::STATE_INTRO_DNESS_MOVE:
      case e::STATE_INTRO_PET_MOVE_BACK:
        tutorial::tutorial_manager::getInstance().next_step(1);
        break;
      case e::STATE_INTRO_INIT:
      case e::STATE_INTRO_INIT_2:
      case e::STATE_DRAGON_STONE_INIT:
        tutorial::tutorial_manager::getInstance().next_step(10);
        break;
      case e::STATE_INTRO_APPEAR:
      case e::STATE_DRAGON_STONE_APPEAR:
        tutorial::tutorial_manager::getInstance().next_step(2000);
        break;
      case e::STATE_INTRO_ZEVI_SHOW:
      case e::STATE_INTRO_ZEVI_HIDE:
        tutorial::tutorial_manager::getInstance().next_step(700);
        break;
      case e::STATE_CHANGE_DIMENSION:
        // Answered once the white curtain has faded in.
        tutorial::tutorial_manager::getInstance().next_step(1000);
        break;
      case e::STATE_HIDE_CURTAIN:
        tutorial::tutorial_manager::getInstance().next_step(3000);
        break;
      default:
        break;
    }
  }

  // The shown message box's text, empty when none shows.
  std::string message() const {
    const auto& o = tutorial::tutorial_manager::getInstance().overlay();
    if (!o) return {};
    for (const tutorial::ui::tool::msg::msg_abstract* box :
         {static_cast<const tutorial::ui::tool::msg::msg_abstract*>(o->msg_left().get()),
          static_cast<const tutorial::ui::tool::msg::msg_abstract*>(o->msg_right().get())})
      if (box && box->visible() && box->txt()) return box->txt()->text();
    return {};
  }

  // Plays the running scene to its end: at each step it waits (the scene's own delays)
  // and taps when a message waits for a touch; on_step sees once each step the scene
  // rests on (a find answered at once passes straight on to its talk).
  void play(const std::function<void(int)>& on_step) {
    int last = -1;
    for (int guard = 0; guard < 2000 && tutorial::tutorial_manager::getInstance().is_playing(0); ++guard) {
      const int step = tutorial::tutorial_manager::getInstance().current_step();
      if (step != last) {
        last = step;
        if (on_step) on_step(step);
        if (!tutorial::tutorial_manager::getInstance().is_playing(0)) return;
      }
      run(50);
      if (tutorial::tutorial_manager::getInstance().is_playing(0) &&
          tutorial::tutorial_manager::getInstance().current_step() == step &&
          (tap_all_ ? !message().empty() : tap_steps_.count(step) > 0))
        tap_at(680, 100);
    }
  }

  std::set<int> tap_steps_;
  // Taps whenever a message box shows, instead of at tap_steps_.
  bool tap_all_ = false;
  std::vector<int32_t> stage_changes_;
  std::vector<double> curtains_;
  std::vector<std::pair<int32_t, int32_t>> missions_;
  int finds_ = 0;

 private:
  platform::listener_handle answer_;
};

}  // namespace vesk::tutorial_test
