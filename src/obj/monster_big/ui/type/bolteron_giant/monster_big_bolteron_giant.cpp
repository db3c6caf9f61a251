/*
 * Runs a boss whose single part, the head, is made at init and then shown, shifted and animated
 * along with the body. Attack and skill starts play the body first and the head second, and return
 * the body's result. The head is held twice: in items_ for work done on all parts, and in head_
 * for direct calls.
 */
#include "obj/monster_big/ui/type/bolteron_giant/monster_big_bolteron_giant.h"

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/monster_big/logic/part/data/monster_big_obj_enum.h"
#include "obj/monster_big/ui/part/type/bolteron_giant_head/monster_big_obj_bolteron_giant_head.h"
#include "obj/monster_big/ui/type/bolteron_giant/monster_big_bolteron_giant_brain.h"
#include "obj/monster_big/ui/util/util_monster_big.h"
#include "obj/unit/data/unit_data.h"

namespace vesk::obj::monster_big::ui::type::bolteron_giant {

namespace {
using ::vesk::obj::monster_big::ui::part::type::bolteron_giant_head::monster_big_obj_bolteron_giant_head;
constexpr double SCREEN_HEIGHT = 768;
}  // namespace

bool monster_big_bolteron_giant::init() {
  if (!monster_big::init()) return false;
  set_x(static_cast<float>(::vesk::logic::enums::MAX_WIDTH / 2));
  set_y(static_cast<float>(SCREEN_HEIGHT));
  // make_item passes the boss to the head as its owner and counts one more load to wait for. With
  // the id counter at its default of 2000, the head gets id 2001.
  head_ = make_item<monster_big_obj_bolteron_giant_head>(
      ::vesk::obj::monster_big::logic::part::data::monster_big_obj_enum::INDEX_BOLTERON_GIANT_HEAD, HEAD_X, HEAD_Y);
  return true;
}

void monster_big_bolteron_giant::init_brain(const std::string& in_name, int in_name_sub_type) {
  brain_ = std::make_unique<monster_big_bolteron_giant_brain>(this, in_name, in_name_sub_type, team_);
  brain_->init();
}

void monster_big_bolteron_giant::onAttackAniEnd(const platform::common_event&) {
  // The boss stays in its attack state and strikes again once its cooldown allows,
  // while its target holds; the head goes back home after every strike.
  add_attack_cooltime();
  reset_obj_pos();
}

bool monster_big_bolteron_giant::add_child_reserved_units() { return add_body_and_items(); }

// A set ability_type_, missing data or a skill index of -1 refuses the start even when forced;
// force only skips the cooldown.
bool monster_big_bolteron_giant::set_skill_state(bool in_is_force) {
  if (ability_type_ != -1 || !data() || skill_index() == -1) return false;
  if (!in_is_force && !is_skill_cooltime_ok()) return false;
  return monster_big::set_skill_state(in_is_force);
}

bool monster_big_bolteron_giant::ani_skill() {
  if (!util_monster_big_) return false;
  const bool done = monster_big::ani_skill();
  if (head_) head_->ani_skill();
  return done;
}

bool monster_big_bolteron_giant::ani_attack_start() {
  if (!util_monster_big_) return false;
  const bool done = monster_big::ani_attack_start();
  if (head_) head_->ani_attack_start();
  return done;
}

// Positions are reset before the next state is chosen: moving while battle is enabled, idle
// otherwise.
bool monster_big_bolteron_giant::ani_after_show() {
  reset_obj_pos();
  if (::vesk::logic::battle::battle_manager::getInstance().is_battle_enabled()) return set_move();
  return set_idle();
}

// The head follows only if the body's show succeeded, so a refused show leaves it as it was.
bool monster_big_bolteron_giant::show(bool in_use_tween) {
  if (!monster_big::show(in_use_tween)) return false;
  if (head_) head_->show(in_use_tween);
  return true;
}

// The body is shifted here and the parts by the helper, with the same distance: for 10, a body at
// x 500 goes to 510.
bool monster_big_bolteron_giant::add_pos_x(double in_dx) {
  if (!util_monster_big_) return false;
  set_x(static_cast<float>(x() + in_dx));
  return util_monster_big_->add_pos_x(&items_, in_dx);
}

void monster_big_bolteron_giant::dispose() {
  // Drops only the extra reference; items_ is left to the base dispose.
  head_.reset();
  monster_big::dispose();
}

}  // namespace vesk::obj::monster_big::ui::type::bolteron_giant
