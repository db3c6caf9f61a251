/*
 * Walks a column of explosions by a step that sets its own timer again until ends_at stops it. The
 * hit has a separate timer, so setting the next step does not disturb it.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_bomb_line.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_bomb_line::do_process() {
  if (!obj_data_) return false;
  ::vesk::logic::battle::battle_manager::getInstance().shake(1);
  sound::sound_manager::getInstance().play_effect(SOUND_SKILL_FIREBALL);
  plan_walk();
  return true;
}

void skill_obj_bomb_line::start_walk(double in_x, walk in_walk) {
  x_ = in_x;
  walk_ = in_walk;
  hit_timeout_obj_.set_timeout([this] { do_effect(); }, scaled(HIT_MS));
  step();
}

void skill_obj_bomb_line::step() {
  const double prev = x_;
  // The move comes before the column: a start at 100 with a step of 50 puts the first one at 150.
  x_ += walk_.step_px;
  if (ends_at(prev, x_)) {
    // Stops a pending hit from firing after hit_and_complete.
    hit_timeout_obj_.clear_timeout();
    hit_and_complete();
    return;
  }
  effect(TYPE_BOMB, 0, x_, ::vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid() - walk_.rise,
         walk_.scale, 0, 0);
  timeout_obj_.set_timeout([this] { step(); }, scaled(walk_.step_ms));
}

void skill_obj_bomb_line::dispose() {
  hit_timeout_obj_.clear_timeout();
  skill_obj_etc::dispose();
}

}  // namespace vesk::obj::skill_obj::item::type_etc
