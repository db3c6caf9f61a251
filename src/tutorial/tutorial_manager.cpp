#include "tutorial/tutorial_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"
#include "tutorial/tutorial_data_manager.h"

namespace vesk::tutorial {

tutorial_manager& tutorial_manager::getInstance() {
  static tutorial_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

tutorial_manager::tutorial_manager() : timer_(std::make_shared<logic::util::timeout_obj>()) {}

bool tutorial_manager::is_playing(int in_type) const {
  if (playing_ == 0) return false;
  return in_type == 0 || in_type == playing_;
}

bool tutorial_manager::dispatch_state_change_event(int in_type, const nlohmann::json& in_additional_info) {
  // The record travels as the hub's data object, as on every manager of the game.
  return dispatch_event_with(EVENT_CHANGE_TUTO_STATE,
                             common_lib::event::event_record{
                                 std::any(nlohmann::json{{"type", in_type}, {"additional_info", in_additional_info}})});
}

bool tutorial_manager::show_tuto_skip_popup() { return is_playing(0); }

bool tutorial_manager::start(int in_id) {
  if (conf::is_balancing_test() || in_id == 0 || playing_ != 0) return false;
  auto& data = tutorial_data_manager::getInstance();
  if (data.is_exist(in_id)) return false;
  if (in_id != TUTORIAL_PROLOGUE) return false;
  platform::trace("tutorial_manager", "start " + std::to_string(in_id));
  playing_ = in_id;
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_TUTORIAL_START);
  timer_->set_timeout(
      [] {
        auto& self = tutorial_manager::getInstance();
        tutorial_data_manager::getInstance().add(TUTORIAL_PROLOGUE);
        self.end();
        common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_STORY_TALK);
      },
      2000);
  return true;
}

bool tutorial_manager::end() {
  if (playing_ == 0) return false;
  playing_ = 0;
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_TUTORIAL_END);
  return true;
}

void tutorial_manager::clear() {
  playing_ = 0;
  timer_->clear();
}

}  // namespace vesk::tutorial
