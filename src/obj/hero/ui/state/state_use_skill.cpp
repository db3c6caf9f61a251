/*
 * Plays the heroine's current skill as a unit state. Entry starts the animation and may darken the
 * field, execution only lets time pass for her cooltimes, and exit undoes the darkening, clears
 * the skill and looks for the next one. The skill info must be set before entry, as util_skill
 * does.
 */
#include "obj/hero/ui/state/state_use_skill.h"

#include <memory>

#include "logic/game/game_etc_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/util/skill_rules.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::hero::ui::state {

void state_use_skill::on_enter(::vesk::obj::unit::unit& in_unit) {
  // Cleared before any early return, so an exit does not act on a value from an earlier skill.
  is_dark_ = false;
  auto* self = dynamic_cast<hero*>(&in_unit);
  if (!self) return;
  self->set_did_use_skill(false);
  // Without a skill animation nothing would end this state, so she drops the skill and moves on.
  if (!self->ani_skill()) {
    self->reset_skill_info();
    self->set_move();
    return;
  }
  if (::vesk::obj::unit::util::skill_rules::darkens_field(self->skill_index())) {
    is_dark_ = true;
    ::vesk::logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, false);
  }
}

void state_use_skill::on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) {
  if (dynamic_cast<hero*>(&in_unit)) in_unit.update_cooltime(in_elapsed);
}

void state_use_skill::on_exit(::vesk::obj::unit::unit& in_unit) {
  auto* self = dynamic_cast<hero*>(&in_unit);
  if (!self) return;
  // The layer is turned off only if this skill turned it on.
  if (is_dark_)
    ::vesk::logic::game::game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, false);
  is_dark_ = false;
  // The old skill has to be cleared before the delayed check below chooses and stores a new one.
  self->reset_skill_info();
  self->add_attack_cooltime();
  // The next cast waits 1 ms so that it does not start a new state from inside this exit. The weak
  // pointer lets her vanish in between.
  std::weak_ptr<::vesk::obj::unit::unit> weak = self->weak_unit();
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto unit = weak.lock())
          if (auto* h = dynamic_cast<hero*>(unit.get())) h->check_use_skill();
      },
      1);
}

}  // namespace vesk::obj::hero::ui::state
