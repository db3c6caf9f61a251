/*
 * Announces the phase given by the run data's act, then chooses where the bridge leads. Act 1 goes
 * straight to enemy making; later acts settle their target first and, at stored level 1, may pass
 * through the tutorial state on the way. Once brain and run data are present, each path ends in
 * one bridge request.
 */
#include "stages/dungeon_trial/state/state_ready.h"

#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"
#include "stages/dungeon_trial/bg_deco/bg_deco_trial.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/game_ui/word/trial_phase.h"
#include "stages/dungeon_trial/scene/bg_deco_scene.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/state/state_tuto.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::stages::dungeon_trial::state {

void state_ready::enter(common_lib::state::state_owner* in_owner) {
  using en = dungeon_trial_enum;
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!b || !data) return;
  const int act = data->act();
  // The phase word and the onlooker are optional: a missing scene or part is skipped and the phase
  // still begins.
  if (auto* ui = stage->ui_scene(); ui && ui->trial_phase()) {
    ui->trial_phase()->set_info(act);
    ui->trial_phase()->show(WORD_FADE_S);
  }
  if (auto* deco = stage->bg_deco_scene() ? stage->bg_deco_scene()->bg_deco() : nullptr; deco && deco->trial())
    deco->trial()->show_onlooker();
  if (act == 1) {
    b->set_bridge_state(en::STATE_MAKE_MONSTER, BRIDGE_S);
    return;
  }
  const int next = act == 2 ? en::STATE_TRIAL_2ND : en::STATE_MAKE_MONSTER;
  if (trial_stage_lv() == 1) {
    auto tuto = std::dynamic_pointer_cast<ingame_abstract::state::state_tuto>(b->get_state(en::STATE_TUTO));
    if (tuto) {
      // The target is set before the talk starts, so the tutorial state already knows where to go
      // on however soon the talk ends.
      tuto->set_next_state_type(next);
      const int talk =
          act == 2 ? tutorial::tutorial_enum::TYPE_TRIAL_2ND_START : tutorial::tutorial_enum::TYPE_TRIAL_3RD_START;
      // A talk that does not start falls through to the plain bridge below, which leads to the
      // same target.
      if (logic::services::tutorial().start(talk)) {
        b->set_bridge_state(en::STATE_TUTO, BRIDGE_S);
        return;
      }
    }
  }
  b->set_bridge_state(next, BRIDGE_S);
}

}  // namespace vesk::stages::dungeon_trial::state
