/*
 * Lets the base react to a hit first, then tests the hp ratio and switches the bear to angry mode
 * at most once per model. The flag that blocks a second switch lives on the model, which also
 * picks the idle motion by it, while the faster values go into the stat object.
 */
#include "obj/monster/ui/type/monster_knife_bear.h"

#include "obj/monster/ui/model/unit_model_knife_bear.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/trace.h"
#include "platform/display/display_object.h"

namespace vesk::obj::monster::ui::type {

monster_knife_bear::monster_knife_bear(logic::data::monster_make_data in_make_data)
    : monster(std::move(in_make_data)) {}

void monster_knife_bear::init_model(double in_origin_scale) {
  model_ = platform::make_node<model::unit_model_knife_bear>(in_origin_scale);
}

bool monster_knife_bear::do_after_hurt(const std::shared_ptr<::vesk::obj::unit::unit>& in_attacker) {
  monster::do_after_hurt(in_attacker);
  check_angry_mode();
  return true;
}

bool monster_knife_bear::check_angry_mode() {
  auto* bear = dynamic_cast<model::unit_model_knife_bear*>(model_.get());
  auto* st = stat();
  // max_hp() is checked before the division; 100 of 200 hp gives 0.5, which is not above the
  // ratio, so the switch happens.
  if (!bear || !st || bear->is_angry_mode() || max_hp() <= 0 || hp() / max_hp() > START_ANGRY_MODE_RATIO) return false;
  bear->set_is_angry_mode(true);
  // From the current effective values: the attack interval halves, the walk speeds up.
  const double attack_speed = st->attack_speed();
  const double move_speed = st->move_speed();
  // An interval of 2 becomes 2 - 2 * 0.5 = 1, and a walk speed of 40 becomes 60.
  st->set_origin_attack_speed(attack_speed - attack_speed * FAST_RATIO);
  st->set_origin_move_speed(move_speed + move_speed * FAST_RATIO);
#ifndef NDEBUG
  platform::trace("knife_bear", "attack speed " + std::to_string(attack_speed) + " -> " +
                                    std::to_string(st->attack_speed()) + ", move speed " + std::to_string(move_speed) +
                                    " -> " + std::to_string(st->move_speed()));
#endif
  // A running skill motion or a blocked state is not interrupted; the mode has begun all the same.
  if (is_skill_ani_ing() || !is_action_enable_state()) return true;
  ani_idle();  // "normal_angry" now
  return true;
}

}  // namespace vesk::obj::monster::ui::type
