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
  tuto_end_.watch();
  tuto_state_util::face_right_without_buffs();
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
  if (tuto_end_.ended() && brain->change_state(next_state_type_when_tuto_end_)) return;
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
  // The scene's one advance out of its opening, kept by the tutorial when its overlay is
  // still loading; nothing happens when no tutorial runs.
  logic::services::tutorial().next_step_when_loaded({});
  tuto_end_.stop();
  next_state_type_when_tuto_end_ = -1;
}

void state_tuto_reset_formation::dispose() {
  tuto_end_.stop();
  next_state_type_when_tuto_end_ = -1;
  tuto_end_.set_ended(false);
}

}  // namespace vesk::stages::ingame_abstract::state
