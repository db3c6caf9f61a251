/*
 * Places a single explosion near one screen edge and hits shortly after, using the target type
 * only to choose the side.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_side.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "obj/unit/util/skill_rules.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_fireball_side::do_process() {
  if (!obj_data_) return false;
  const double w = ::vesk::logic::enums::WIDTH;
  const bool right = ::vesk::obj::unit::util::skill_rules::get_target_side(obj_data_->target_type()) == 2;
  // Side 2 puts it 300 px in from the right edge; every other answer, both sides included, falls
  // to the left at x = 300. Scale is 1.8 and both delays are 0.
  effect(TYPE_BOMB, layer_type(), right ? w - EDGE : EDGE,
         ::vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid() - 100, 1.8, 0, 0);
  ::vesk::logic::battle::battle_manager::getInstance().shake(0.3);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  timeout_obj_.set_timeout([this] { hit_and_complete(); }, scaled(HIT_MS));
  return true;
}

}  // namespace vesk::obj::skill_obj::item::type_etc
