/*
 * Runs a two-stage skill on one timer: wash, then slash, then hit, 400 + 100 ms of game time in
 * all.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_kenji.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_kenji::do_process() {
  if (!obj_data_) return false;
  ::vesk::logic::battle::battle_manager::getInstance().skill_bg_effect_alpha_ani(0x0000FF, 0.3, 1, 0.3);
  timeout_obj_.set_timeout(
      [this] {
        effect(TYPE_DB_SWORD_ATTACK_ALL, layer_type(), ::vesk::logic::enums::WIDTH * 0.5,
               ::vesk::logic::enums::HEIGHT * 0.5, 0, 0, 0);
        ::vesk::logic::battle::battle_manager::getInstance().shake(1);
        // The first stage has already fired, so its timer can be reused, and disposal cancels
        // whichever stage is pending.
        timeout_obj_.set_timeout([this] { hit_and_complete(); }, scaled(HIT_MS));
      },
      scaled(SWORD_MS));
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_etc
