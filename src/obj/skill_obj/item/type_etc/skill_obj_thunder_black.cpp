/*
 * Casts the bolt rain and bleeding at once and lands the hit from a timer.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black.h"

#include "logic/battle/battle_manager.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_thunder_black::do_process() {
  if (!obj_data_) return false;
  // The tenth bolt has a start delay of 0.9 s, so bolts are still due when the hit lands at normal
  // speed.
  rain(TYPE_THUNDER_BLACK, rect_b(), COUNT, STEP, layer_type());
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_THUNDER3);
  lay_bleeding(ABILITY_BLEEDING);
  timeout_obj_.set_timeout([this] { hit_and_complete(); }, scaled(HIT_MS));
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_etc
