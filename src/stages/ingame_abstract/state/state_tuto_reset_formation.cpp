#include "stages/ingame_abstract/state/state_tuto_reset_formation.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/state/state_tuto.h"
#include "stages/ingame_abstract/state/tuto_state_util.h"

namespace vesk::stages::ingame_abstract::state {

void state_tuto_reset_formation::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  if (!stage || !stage->controller()) return;
  total_time_ = 0;
  did_tuto_end_ = false;
  tuto_state_util::face_right_without_buffs();
  if (!did_add_event_) {
    did_add_event_ = true;
    tuto_end_listener_ =
        platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_TUTORIAL_END,
                         [this](const auto&) { did_tuto_end_ = true; });
  }
  // The formation is renewed around the heroine on the side's home line, and every
  // living unit walks from where it stands to its new home in DURATION seconds.
  if (const auto& team = logic::battle::battle_manager::getInstance().my_team()) {
    if (auto* util = team->util_team()) util->refresh_start_pos(true, util->home_pos_x(), true, true);
    for (const auto& u : team->unit_items_alive()) {
      if (!u || !u->data()) continue;
      u->data()->set_return_home_velocity((u->home_x() - u->x()) / DURATION, (u->home_y() - u->y()) / DURATION);
    }
  }
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REFRESH_SPEED);
}

void state_tuto_reset_formation::execute(common_lib::state::state_owner* in_owner, double in_elapsed) {
  auto* stage = dynamic_cast<stage_ingame_abstract*>(in_owner);
  if (!stage) return;
  auto* brain = stage->brain_abstract();
  if (!brain) return;
  if (did_tuto_end_ && brain->change_state(next_state_type_when_tuto_end_)) return;
  total_time_ += in_elapsed;
  stage->update_bg(in_elapsed);
  if (const auto& team = logic::battle::battle_manager::getInstance().my_team()) {
    team->move_home(in_elapsed, true, true, true);
  }
  if (total_time_ < DURATION) return;
  auto tuto = std::dynamic_pointer_cast<state_tuto>(brain->get_state(TUTO_STATE_TYPE));
  if (!tuto) return;
  tuto->set_next_state_type(next_state_type_when_tuto_end_);
  brain->change_state_using_state(tuto);
}

void state_tuto_reset_formation::exit(common_lib::state::state_owner* in_owner) {
  if (!dynamic_cast<stage_ingame_abstract*>(in_owner)) return;
  // Nothing happens when no tutorial runs.
  logic::services::registry::tutorial().next_step(0, {});
  remove_event();
  next_state_type_when_tuto_end_ = -1;
}

void state_tuto_reset_formation::dispose() {
  remove_event();
  next_state_type_when_tuto_end_ = -1;
  did_tuto_end_ = false;
}

void state_tuto_reset_formation::remove_event() {
  if (!did_add_event_) return;
  did_add_event_ = false;
  tuto_end_listener_.reset();
}

}  // namespace vesk::stages::ingame_abstract::state
