/*
 * Casts the explosion rain and arms one timer for the hit; subclasses change only the effect type
 * and the bleeding ability through the two virtual getters.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_fireball.h"

#include "logic/battle/battle_manager.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_fireball::do_process() {
  if (!obj_data_) return false;
  rain(effect_type(), rect_a(), COUNT, STEP, layer_type());
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  // A negative ability, as the blue fireball answers, skips the bleeding.
  if (bleeding_ability() >= 0) lay_bleeding(bleeding_ability());
  timeout_obj_.set_timeout([this] { hit_and_complete(); }, scaled(HIT_MS));
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_etc
