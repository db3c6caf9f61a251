#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "obj/unit/unit.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_fireball_line::do_process() {
  if (!obj_data_) return false;
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  auto from = obj_data_->from();
  if (!from) {
    hit_and_complete();
    return true;
  }
  const bool left = from->target_dir() == 1;
  x_ = left ? from->center_x() - 400 : from->center_x() + 500;
  step_ = left ? -STEP_PX : STEP_PX;
  hit_timeout_obj_.set_timeout([this] { hit(); }, scaled(HIT_MS));
  // The first column stands where the line starts; each later one a step further.
  x_ -= step_;
  step();
  return true;
}

void skill_obj_fireball_line::hit() { do_effect(); }

void skill_obj_fireball_line::step() {
  x_ += step_;
  if (is_past_far_line(x_, step_)) {
    hit_timeout_obj_.clear_timeout();
    hit_and_complete();
    return;
  }
  effect(TYPE_BOMB, 0, x_, ::vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid() - 30, 0, 0, 0);
  timeout_obj_.set_timeout([this] { step(); }, scaled(STEP_MS));
}

void skill_obj_fireball_line::dispose() {
  hit_timeout_obj_.clear_timeout();
  skill_obj_etc::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_etc
