/*
 * Plays the king's suicide attack: when "boom" ends, a timer is set for each living player unit
 * and the end event goes out at once, before those timers fire. The timers therefore use nothing
 * of the model.
 */
#include "obj/monster/ui/model/unit_model_martin_king.h"

#include <memory>
#include <vector>

#include "logic/battle/battle_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::monster::ui::model {

using ::vesk::obj::unit::unit_enum;

bool unit_model_martin_king::ani_idle() {
  if (is_suicide_mode_) return start_ani(ANI_NAME_BOOM_READY);
  return unit_model_db::ani_idle();
}

bool unit_model_martin_king::ani_boom() { return start_ani(ANI_NAME_BOOM); }

bool unit_model_martin_king::ani_complete(const std::string& in_name) {
  if (in_name != ANI_NAME_BOOM) return unit_model_db::ani_complete(in_name);
  blow_up_player_side();
  dispatch_model_event(unit_enum::EVENT_SUICIDE_ANI_END);
  return true;
}

void unit_model_martin_king::blow_up_player_side() {
  auto side = ::vesk::logic::battle::battle_manager::getInstance().get_team(unit_enum::TEAM_MY);
  // Without a player side nobody is killed, but ani_complete still sends the end event.
  if (!side) return;
  // One frame apart, in list order; a unit that died or left meanwhile is skipped.
  double delay = 0;
  for (const auto& target : side->unit_items_alive()) {
    if (!target || target->is_dead()) continue;
    // The delay grows only for units that get a timer, so skipped ones leave no gap: three units
    // die after about 16.7, 33.3 and 50 ms.
    delay += KILL_STEP_MS;
    std::weak_ptr<::vesk::obj::unit::unit> weak = target;
    platform::event_loop::getInstance().set_timeout(
        [weak] {
          auto u = weak.lock();
          if (!u || u->is_dead() || u->is_disposed()) return;
          ::vesk::logic::battle::battle_manager::getInstance().make_effect(EFFECT_TYPE_BOMB, nullptr, 0, u->center_x(),
                                                                           u->center_y(), 0, 0, 0, 0, 0);
          // The effect is made first, while the unit is still alive at its place.
          u->dead(false);
        },
        delay);
  }
}

bool unit_model_martin_king::clear(bool in_is_remove_from_cache) {
  is_suicide_mode_ = false;
  return unit_model_db::clear(in_is_remove_from_cache);
}

}  // namespace vesk::obj::monster::ui::model
