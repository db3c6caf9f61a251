/*
 * Starts both rains, the two sounds and the shake together, then leaves the hit and the completion
 * to a single timer.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_bolteron_giant.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_bolteron_giant::do_process() {
  if (!obj_data_) return false;
  rain(TYPE_BOMB, rect_a(), 30, 0.05, layer_type());
  rain(TYPE_THUNDER_BLACK, rect_b(), 15, 0.1, layer_type());
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_THUNDER3);
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  // HIT_MS is not passed through scaled(), so the wait does not follow game time.
  timeout_obj_.set_timeout([this] { hit_and_complete(); }, HIT_MS);
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_etc
