/*
 * Delays the run with a timer, steers the first attack to a given unit id, and ends the monster
 * with its own hit. The id comes from the build order and is used up by the first target choice
 * that has a target and a brain.
 */
#include "obj/monster/ui/type/monster_martin_mini.h"

#include "logic/battle/battle_manager.h"
#include "obj/monster/ui/model/unit_model_martin_mini.h"
#include "obj/unit/state/brain_abstract.h"
#include "platform/display/display_object.h"

namespace vesk::obj::monster::ui::type {

// The build order is copied to the base, not moved, because the body still reads it; extra info
// that is not an int leaves the id at -1.
monster_martin_mini::monster_martin_mini(logic::data::monster_make_data in_make_data) : monster(in_make_data) {
  if (const auto* id = std::any_cast<int>(&in_make_data.additional_info())) target_id_ = *id;
}

void monster_martin_mini::init_model(double in_origin_scale) {
  model_ = platform::make_node<model::unit_model_martin_mini>(in_origin_scale);
}

bool monster_martin_mini::start_move() {
  if (is_dead()) return false;
  ani_using_name(model::unit_model_martin_mini::ANI_NAME_RUN_READY);
  // The timer holds only a weak pointer, so a pending run does not keep the unit alive.
  std::weak_ptr<::vesk::obj::unit::unit> weak = weak_unit();
  timeout_.set_timeout(
      [weak] {
        if (auto self = weak.lock(); self && !self->is_dead()) self->set_move();
      },
      ::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(RUN_READY_MS));
  return true;
}

bool monster_martin_mini::set_attack_target(const std::shared_ptr<::vesk::obj::unit::unit>& in_target) {
  if (in_target && target_id_ != -1 && brain_) {
    // The unit that provoked the counter-attack is attacked first, once.
    const int forced = target_id_;
    // Cleared before the brain is called, so the id cannot be forced a second time.
    target_id_ = -1;
    return brain_->set_target_id(forced);
  }
  return monster::set_attack_target(in_target);
}

bool monster_martin_mini::do_after_attack() { return dead(true); }

void monster_martin_mini::dispose() {
  // Stops a pending run from firing into a disposed unit.
  timeout_.clear_timeout();
  target_id_ = -1;
  monster::dispose();
}

}  // namespace vesk::obj::monster::ui::type
