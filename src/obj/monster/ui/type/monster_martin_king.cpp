/*
 * Keeps the king in place and turns low hp into a timed end. A hit leads to the hp test, which
 * sets the suicide flag on the model and adds a cooltime; when that cooltime ends, the model plays
 * its boom. The flag also blocks new skills in between.
 */
#include "obj/monster/ui/type/monster_martin_king.h"

#include "obj/monster/ui/model/unit_model_martin_king.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "platform/display/display_object.h"

namespace vesk::obj::monster::ui::type {

using ::vesk::obj::unit::unit_enum;
using ::vesk::obj::unit::cooltime::cooltime_enum;

monster_martin_king::monster_martin_king(logic::data::monster_make_data in_make_data)
    : monster(std::move(in_make_data)) {}

void monster_martin_king::init_model(double in_origin_scale) {
  model_ = platform::make_node<model::unit_model_martin_king>(in_origin_scale);
}

model::unit_model_martin_king* monster_martin_king::king_model() const {
  return dynamic_cast<model::unit_model_martin_king*>(model_.get());
}

// The king never walks: it waits, cooling down, and acts through its skill and abilities.
bool monster_martin_king::set_move() {
  // Without a brain, when dead or during the hurt motion the current state is left as it is.
  if (!brain_ || is_dead() || is_hurt_ani_ing()) return false;
  return set_state(unit_enum::STATE_IDLE_COOLTIME);
}

// Replaces the common reaction: no target switch, no gauge highlight.
bool monster_martin_king::do_after_hurt(const std::shared_ptr<::vesk::obj::unit::unit>&) {
  return check_start_suicide_cooltime();
}

bool monster_martin_king::check_start_suicide_cooltime() {
  auto* king = king_model();
  // This runs on every hit, and the flag keeps the countdown from being added twice. 250 of 1000
  // hp gives 0.25 and starts it.
  if (!king || king->is_suicide_mode() || max_hp() < 1 || hp() / max_hp() > SUICIDE_HP_RATIO) return false;
  king->set_is_suicide_mode(true);
  add_cooltime(cooltime_enum::TYPE_SUICIDE, SUICIDE_SEC, false, true, false, true);
  // The flag and the countdown are already set here; what follows only decides whether the idle
  // motion is restarted.
  if (is_skill_ani_ing()) return false;
  if (!is_action_enable_state()) return true;
  ani_idle();  // "boom ready" now
  return true;
}

bool monster_martin_king::set_skill_state(bool in_is_force) {
  // Even a forced request is refused once the countdown runs.
  if (auto* king = king_model(); king && king->is_suicide_mode()) return false;
  return monster::set_skill_state(in_is_force);
}

bool monster_martin_king::cooltime_end(int in_type, int in_id) {
  // Other cooltime types must reach the base, or their ends would be lost.
  if (in_type != cooltime_enum::TYPE_SUICIDE) return monster::cooltime_end(in_type, in_id);
  if (auto* king = king_model()) king->ani_boom();
  return true;
}

}  // namespace vesk::obj::monster::ui::type
