/*
 * Takes a stage with no contents through arrival, music and departure. init completes the load and
 * calls show, which attaches the listeners; hide drops them again and disposes the stage. Back key
 * and exit events both end in leave, which changes the stage from the curtain's callback.
 */
#include "support/test_stage.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/core/trace.h"
#include "platform/display/display_events.h"
#include "platform/display/display_object_container.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "sound/sound_enum.h"
#include "sound/sound_manager.h"

namespace vesk::test {

// The load must be completed first, because show returns at once while check_loading is true.
void test_stage::init() {
  complete_load();
  show();
}

void test_stage::show() {
  if (check_loading()) return;
  set_visible(true);
  ++show_count_;
  platform::trace(name_, "show");
  loading::loading_manager::getInstance().hide_curtain(curtain_hide_duration_);
  if (auto root = logic::game::game_manager::getInstance().gpu_root()) {
    frame_listener_ = platform::listen(*root, platform::display_events::ENTER_FRAME, [](const auto&) {
      // A frame without elapsed time leaves the skeleton clock alone.
      double elapsed = logic::game::game_manager::getInstance().elapsed_time();
      if (elapsed > 0) platform::skeleton_world_clock::getInstance().advance_time(elapsed);
    });
  }
  bgm_listener_ = platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_PLAY_BGM,
                                   [this](const auto&) { play_bgm(); });
  // The back key and a battle's exit ("exit_ingame") leave for the lobby; never twice.
  leaving_ = false;
  // The listeners hold the stage weakly, so they neither keep it alive nor call into one already
  // released.
  std::weak_ptr<display_object> weak = weak_from_this();
  auto leave = [weak](const auto&) {
    if (auto self = std::static_pointer_cast<test_stage>(weak.lock())) self->leave();
  };
  back_listener_ =
      platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_TOUCH_BACK_BTN, leave);
  exit_listener_ =
      platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_EXIT_INGAME, leave);
  play_bgm();
  on_arrive();
}

void test_stage::leave() {
  if (!visible() || leaving_) return;
  // Stays set until the next show, so a back key followed by an exit event raises only one
  // curtain.
  leaving_ = true;
  std::weak_ptr<display_object> weak = weak_from_this();
  loading::loading_manager::getInstance().show_curtain(
      [weak] {
        auto& stages = common_lib::stage::stage_manager::getInstance();
        auto live = weak.lock();
        // By the time the curtain calls back, the stage may be gone or another may be current;
        // changing then would throw the player out of that other stage.
        if (live && stages.current_stage() == live) stages.change_stage(common_lib::stage::stage_enum::ID_WORLD);
      },
      1);
}

void test_stage::play_bgm() const {
  if (bgm_ != sound::sound_enum::BGM_NONE) sound::sound_manager::getInstance().play_bgm(bgm_, bgm_level_);
}

void test_stage::hide() {
  // A second call returns here, so listeners and contents are released once per arrival.
  if (!visible()) return;
  frame_listener_.reset();
  bgm_listener_.reset();
  back_listener_.reset();
  exit_listener_.reset();
  set_visible(false);
  if (loading_state() == COMPLETE_LOAD) dispose();
}

}  // namespace vesk::test
