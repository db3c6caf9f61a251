/*
 * Scatters two overlapping rains over a fixed rectangle, then hits and completes from its own
 * do_effect.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_lilly.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_lilly::do_process() {
  if (!obj_data_) return false;
  const double w = ::vesk::logic::enums::WIDTH;
  const double h = ::vesk::logic::enums::HEIGHT;
  rain(TYPE_PARTICLCE_BOMB_RED_ALL, logic::util::rect(100, w - 100, h - 300, h - 100), 10, 0.2, layer_type());
  rain(TYPE_THUNDER_BLACK, logic::util::rect(100, w - 100, h - 250, h - 100), 20, 0.1, layer_type());
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_THUNDER3);
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  // The delay is not passed through scaled(), so game speed does not shorten it. The last burst
  // has a start delay of 1.8 s, well after the hit.
  timeout_obj_.set_timeout([this] { do_effect(); }, HIT_MS);
  return true;
}

// Completion is part of the hit here, so the timer calls do_effect alone; hit_and_complete would
// dispatch completion twice.
bool skill_obj_lilly::do_effect() {
  const bool hit = skill_obj_etc::do_effect();
  dispatch_complete();
  return hit;
}

}  // namespace vesk::obj::skill_obj::item::type_etc
