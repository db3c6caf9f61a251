/*
 * Casts one thunder and waits for its end event before deciding how the trial goes on. enter()
 * clears the flags, starts listening and casts; the listener only sets did_skill_end_, and
 * execute() acts on it at the next tick. A failed party goes to the fail state, while a surviving
 * one gets a reward and moves through the recovery to act 3.
 */
#include "stages/dungeon_trial/state/battle/state_trial_2nd.h"

#include <memory>

#include "contents/skill/logic/skill_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black_trial.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/team/my_team.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_effect_data.h"
#include "obj/unit/util/util_skill_target.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"

namespace vesk::stages::dungeon_trial::state {

using en = dungeon_trial_enum;

// False means that nothing was cast, because the skill record is missing, no target was found or
// make_skill refused; enter() then ends the phase by itself.
bool state_trial_2nd::cast_thunder() {
  const auto record = contents::skill::logic::skill_manager::getInstance().get_data(en::SKILL_THUNDER);
  if (!record) return false;
  const double value = en::thunder_value(trial_stage_lv());
  constexpr int TEAM_ENEMY_SIDE = 2;
  constexpr int TARGET_ALL = 0;
  auto targets = obj::unit::util::util_skill_target::getInstance().find_target(
      TEAM_ENEMY_SIDE, nullptr, en::SKILL_THUNDER, record->action_type(), TARGET_ALL, record->target_team(), true);
  if (targets.empty()) return false;
  // The value worked out from the trial level fills both value arguments, so the two stay equal.
  auto effect = std::make_shared<::vesk::obj::unit::skill_record::skill_effect_data>(
      en::SKILL_THUNDER, -1, 1, 1, -1, nullptr, 0, false, value, value, false);
  return obj::skill_obj::skill_obj_manager::getInstance().make_skill(en::SKILL_THUNDER, nullptr, targets, false, effect,
                                                                     TARGET_ALL, 0);
}

void state_trial_2nd::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = trial_stage_of(in_owner);
  if (!stage) return;
  // The flags are cleared before listening and casting; one left over from an earlier run would
  // end the phase at once or block the handover.
  did_skill_end_ = false;
  did_hand_over_ = false;
  // Listening starts before the cast, so an end event sent during cast_thunder() is not missed.
  // The callback holds a plain pointer to this state, so the listener must be gone before the
  // state is.
  end_listener_ =
      platform::listen(logic::game::game_manager::getInstance(),
                       obj::skill_obj::item::type_etc::skill_obj_thunder_black_trial::EVENT_THUNDER_BLACK_TRIAL_END,
                       [this](const platform::common_event&) { did_skill_end_ = true; });
  did_add_event_ = true;
  // The buffs are reset before the cast, so those from the previous phase do not carry over into
  // the thunder.
  if (auto cs = stage->character_scene(); cs && cs->my_team()) cs->my_team()->reset_buff_all();
  did_cast_ = cast_thunder();
  // Without the thunder (no record of skill 93, nobody to strike) the phase is over.
  if (!did_cast_) did_skill_end_ = true;
}

void state_trial_2nd::execute(common_lib::state::state_owner* in_owner, double /*in_elapsed*/) {
  auto* stage = trial_stage_of(in_owner);
  auto* b = stage ? stage->brain_abstract() : nullptr;
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  auto* c = stage ? stage->controller() : nullptr;
  // Ticks can keep coming while the bridge runs; did_hand_over_ stops them from giving the reward
  // a second time.
  if (!b || !data || !c || !did_skill_end_ || did_hand_over_) return;
  did_hand_over_ = true;
  // Failure is judged once the thunder has ended and before the reward, so a lost party receives
  // nothing.
  if (c->is_failed(false)) {
    b->set_bridge_state(en::STATE_FAIL, END_BRIDGE_S);
    return;
  }
  (void)logic::battle::battle_manager::getInstance().make_reward(logic::enums::WIDTH * REWARD_X_SCREENS,
                                                                 logic::enums::HEIGHT * 0.5, true, true, -1, -1);
  // The act is set outright, not counted up as after a won fight, and before the bridge, so the
  // recovery state already finds act 3.
  data->set_act(3);
  b->set_bridge_state(en::STATE_RESET, END_BRIDGE_S);
}

// Dropping the listener here keeps a late end event from setting the flag after the phase is over.
void state_trial_2nd::exit(common_lib::state::state_owner* /*in_owner*/) {
  end_listener_.reset();
  did_add_event_ = false;
}

// A stage can be torn down in the middle of this phase, so the listener is released here too and
// does not depend on exit() having run.
void state_trial_2nd::dispose() {
  end_listener_.reset();
  did_add_event_ = false;
}

}  // namespace vesk::stages::dungeon_trial::state
