/*
 * Chains the attack animations: the end of the start strikes once and plays the point, whose end
 * plays "point2" and strikes again, and the end of "point2" reports the attack as over.
 */
#include "obj/monster/ui/model/unit_model_knife_bear.h"

#include "obj/unit/unit_enum.h"

namespace vesk::obj::monster::ui::model {

using ::vesk::obj::unit::unit_enum;

bool unit_model_knife_bear::ani_idle() {
  if (is_angry_mode_) return start_ani(ANI_NAME_ANGRY);
  return unit_model_db::ani_idle();
}

bool unit_model_knife_bear::is_attack_ani_ing() const {
  // The second strike counts as attacking too, otherwise the attack would seem over halfway.
  return unit_model_db::is_attack_ani_ing() || current_ani_name() == ANI_NAME_POINT2;
}

bool unit_model_knife_bear::ani_complete(const std::string& in_name) {
  if (in_name == unit_enum::ANI_NAME_ATTACK_START) {
    ani_attack_point();
    // The first strike keeps the target for the second.
    dispatch_model_event(unit_enum::EVENT_ATTACK, false, true);
  } else if (in_name == unit_enum::ANI_NAME_ATTACK_POINT) {
    // Started before the event goes out, so handlers run after "point2" was requested.
    start_ani(ANI_NAME_POINT2);
    dispatch_model_event(unit_enum::EVENT_ATTACK, true, true);
  } else if (in_name == ANI_NAME_POINT2) {
    dispatch_model_event(unit_enum::EVENT_ATTACK_ANI_END);
  } else {
    return unit_model_db::ani_complete(in_name);
  }
  return true;
}

bool unit_model_knife_bear::clear(bool in_is_remove_from_cache) {
  is_angry_mode_ = false;
  return unit_model_db::clear(in_is_remove_from_cache);
}

}  // namespace vesk::obj::monster::ui::model
