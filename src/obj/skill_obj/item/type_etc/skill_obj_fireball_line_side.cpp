#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line_side.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "obj/unit/util/skill_rules.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_fireball_line_side::do_process() {
  if (!obj_data_) return false;
  const double w = ::vesk::logic::enums::WIDTH;
  end_x_ = ::vesk::logic::enums::CENTER_X();
  const bool right = ::vesk::obj::unit::util::skill_rules::get_target_side(obj_data_->target_type()) == 2;
  step_ = right ? -STEP_PX : STEP_PX;
  x_ = right ? w : 0;
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  hit_timeout_obj_.set_timeout([this] { do_effect(); }, scaled(HIT_MS));
  step();
  return true;
}

void skill_obj_fireball_line_side::step() {
  const double prev = x_;
  x_ += step_;
  if ((prev <= end_x_ && x_ > end_x_) || (prev >= end_x_ && x_ < end_x_)) {
    hit_timeout_obj_.clear_timeout();
    hit_and_complete();
    return;
  }
  effect(TYPE_BOMB, 0, x_, ::vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid() - 100, 1.5, 0, 0);
  timeout_obj_.set_timeout([this] { step(); }, scaled(STEP_MS));
}

void skill_obj_fireball_line_side::dispose() {
  hit_timeout_obj_.clear_timeout();
  skill_obj_etc::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_etc
