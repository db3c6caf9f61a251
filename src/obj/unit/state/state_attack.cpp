#include "obj/unit/state/state_attack.h"

#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::state {

void state_attack::on_enter(unit& in_unit) {
  in_unit.ani_idle();
  did_exit_ = false;
}

void state_attack::on_execute(unit& in_unit, double in_elapsed) {
  in_unit.update_cooltime(in_elapsed);
  if (did_exit_) return;  // a timer's end changed the state during the advance
  auto* d = in_unit.data();
  if (!d) return;
  const bool forced = d->is_attack_force();
  if (!forced) {
    const bool tap_dragon = in_unit.unit_type() == unit_enum::UNIT_TYPE_ANIMAL && in_unit.index() == 0;
    if (tap_dragon || in_unit.is_ani_ing()) return;
  }
  auto target = ::vesk::obj::unit::util::util_unit::getInstance().get_target_unit_using_target_id(&in_unit);
  if (!target || target.get() == &in_unit || !target->is_hurt_enable() ||
      !::vesk::obj::unit::util::util_unit::getInstance().is_collision_using_range(&in_unit, target.get())) {
    d->reset_target();
    in_unit.set_move();
    return;
  }
  // Back out of a target the unit stands inside, unless the target walks or is an
  // enemy-side unit's own attacker that targets it back.
  const bool target_walks = target->is_model_moving() || target->is_moving();
  const bool mutual = in_unit.team() == unit_enum::TEAM_ENEMY && target->target_id() == in_unit.id();
  if (!target_walks && !mutual)
    ::vesk::obj::unit::util::util_unit::getInstance().move_back_x_to_border(&in_unit, in_unit.move_vel() * in_elapsed,
                                                                            target.get());
  if (!forced && in_unit.is_exist_cooltime(0)) return;
  d->set_is_attack_force(false);
  in_unit.attack(target);
}

void state_attack::on_exit(unit& in_unit) {
  in_unit.attack_state_end();
  if (auto* d = in_unit.data()) d->set_is_attack_force(false);
  did_exit_ = true;
}

}  // namespace vesk::obj::unit::state
