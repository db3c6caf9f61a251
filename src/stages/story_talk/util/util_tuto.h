#pragma once
// Answers the story tutorials' requests on the story talk stage: points at the cast,
// hands a unit to the next step, fades zuzur in and out, lets Aaron cast and walk.
// When what a request names is missing it ends the running tutorial, whose ending
// then takes the player on. Owned by the stage; keeps no state of its own.
#include <nlohmann/json_fwd.hpp>

namespace vesk::stages::story_talk {
class stage_story_talk;
}

namespace vesk::stages::story_talk::util {

class util_tuto {
 public:
  static constexpr double ZUZUR_SHOW_DURATION = 3;
  static constexpr double ZUZUR_HIDE_DURATION = 2;

  // True for the eight codes it knows, whether the answer succeeded or the tutorial was
  // ended; false without a stage or for any other code (nothing happens then).
  bool state_change(int in_state, const nlohmann::json& in_additional_info, stage_story_talk* in_stage);
};

}  // namespace vesk::stages::story_talk::util
