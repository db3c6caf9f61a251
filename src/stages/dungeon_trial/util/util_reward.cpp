/*
 * Pays a phase's material when a kill is reported as the phase's last. make_kill_reward filters
 * the call, and pay_phase derives the amount from the stored level and the current act. The guards
 * all come before the first side effect, so a refused payment leaves the run's list, the HUD slot
 * and the field untouched.
 */
#include "stages/dungeon_trial/util/util_reward.h"

#include <memory>

#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/equipment/ui/ring_pet_material/reward_slot_group.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "stages/dungeon_trial/dungeon_trial_enum.h"
#include "stages/dungeon_trial/scene/ui_scene.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/dungeon_trial/state/trial_state_util.h"
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_trial::util {

using en = dungeon_trial_enum;

bool util_reward::pay_phase(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y) {
  auto* stage = dynamic_cast<stage_dungeon_trial*>(in_stage);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data) return false;
  const int lv = state::trial_stage_lv();
  if (lv < 2) return false;
  const int act = data->act();
  // Checked before the lookup, so no amount is ever asked for act 0 or for an act past the last.
  if (act < 1 || act > data->max_act()) return false;
  const int count = contents::dungeon::logic::dungeon_manager::getInstance().get_ring_pet_material_value(lv, act);
  if (count < 1) return false;
  (void)data->add_reawrd_during_game(std::make_shared<obj::reward::logic::reward_data>(
      obj::reward::logic::reward_enum::TYPE_RING_PET_MATERIAL, en::REWARD_INDEX_RING_PET_MATERIAL, count, 1));
  if (auto* ui = stage->ui_scene(); ui && ui->reward_slot())
    (void)ui->reward_slot()->add_count(en::REWARD_INDEX_RING_PET_MATERIAL, count);
  (void)make_reward_obj(stage, obj::reward::logic::reward_enum::TYPE_RING_PET_MATERIAL,
                        en::REWARD_INDEX_RING_PET_MATERIAL, count, in_x, in_y, -1, -1, false, 0);
  // True means the guards were passed; a missing HUD slot does not change it.
  return true;
}

bool util_reward::make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                   bool in_is_last_monster) {
  // With three enemies flagged in turn, the first two deaths stop here and the third, flagged as
  // last, goes on to pay.
  if (!in_stage || !is_enable() || !in_is_last_monster) return false;
  return pay_phase(in_stage, in_x, in_y);
}

}  // namespace vesk::stages::dungeon_trial::util
