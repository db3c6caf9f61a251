/*
 * Books a won hunt, then ends it in one of two ways. enter stores the new level and the play count
 * before it shows anything, and chooses between first hunt and replay by the level that was
 * played. What has to wait runs on timeout_obj_, and on a replay that step calls take_reward on
 * the list the reward maker filled when the dragon died.
 */
#include "stages/dungeon_dragon/state/state_clear.h"

#include <algorithm>
#include <any>
#include <nlohmann/json.hpp>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/util/timeout_obj.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "stages/dungeon_dragon/dungeon_dragon_enum.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/state/run_steps.h"

namespace vesk::stages::dungeon_dragon::state {

state_clear::state_clear() : timeout_obj_(std::make_unique<logic::util::timeout_obj>()) {}
// Defined here because the header only forward-declares timeout_obj, and the unique_ptr needs the
// full type to delete it.
state_clear::~state_clear() = default;

void state_clear::dispose() {
  if (timeout_obj_) timeout_obj_->clear_timeout();
}

bool state_clear::take_reward(stage_dungeon_dragon& in_stage) {
  auto* data = in_stage.game_data_abstract();
  if (!data) return false;
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  for (const auto& r : data->gain_reward_vec()) {
    if (!r || r->type() != obj::reward::logic::reward_enum::TYPE_RING_PET) continue;
    // A refused take moves on to the next entry, so the false at the end covers a list without
    // ring pets as well as one whose ring pets were all refused.
    if (!rewards.take_using_data(r.get(), false)) continue;
    // Has to follow the take directly: it asks for the last item's slot, which another grant in
    // between could change.
    const int32_t inventory_index = ::vesk::contents::equipment::api::ring_pet_rewards().last_item_inventory_index();
    auto info =
        contents::equipment::logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(
            inventory_index);
    // The take has already happened at this point, so this return only skips the popup.
    if (!info) return false;
    return rewards.show_detail_popup_ring_pet(r->index(), std::any(info), true, true, true);
  }
  return false;
}

void state_clear::enter(common_lib::state::state_owner* in_owner) {
  auto* stage = dragon_stage_of(in_owner);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  // Without a hunt stage or its run data nothing is booked and no way out is started.
  if (!data) return;
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  // Read once, before the record changes, because the branch below needs the level just played.
  // With 1 stored, the record becomes 2 while lv stays 1 and the first-hunt ending runs; a second
  // reading would give 2 and choose the replay ending.
  const int lv = dragon_stage_lv();
  // Level 30 goes to 31, and 31 gives min(32, 31) = 31, so the top level repeats.
  records.set_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_DRAGON,
                            std::min(lv + 1, dungeon_dragon_enum::MAX_STAGE_LV), false);
  records.add_play_count(common_lib::stage::stage_enum::ID_DUNGEON_DRAGON, false);
  records.save();
  (void)logic::services::missions().add_value(dungeon_dragon_enum::MISSION_INDEX_DRAGON_HUNT, 1, true, true);
  logic::achievement::achievement_manager::getInstance().dispatch_complete(
      logic::achievement::achievement_enum::ID_DRAGON_HURT());
  auto& texts = logic::lang::lang_manager::getInstance();
  auto& notices = logic::notice::notice_manager::getInstance();
  // Levels 0 and 1 both count as the first hunt. The reward maker records nothing below level 2,
  // so this branch has no ring pet to take.
  if (lv <= 1) {
    notices.show_notice(texts.get_text(logic::lang::lang_enum::DRAGON_HUNT_SUCC1), true, SUCC1_COLOR);
    // The exit is asked for only when the second notice appears, with a further 1500 ms, so about
    // 3 s pass between the first notice and leaving.
    timeout_obj_->set_timeout(
        [] {
          logic::notice::notice_manager::getInstance().show_notice(
              logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::DRAGON_HUNT_SUCC2), true);
          logic::game::game_etc_manager::getInstance().exit_ingame(NOTICE_STEP_MS);
        },
        NOTICE_STEP_MS);
    return;
  }
  // A full ring-pet inventory refuses the take: the popup says so instead of listing the
  // ring pet as won, and nothing is taken.
  const bool refused = ::vesk::contents::equipment::api::ring_pet_rewards().check_inventory_max(false);
  // The list is turned into JSON now, before the delayed take, so the popup shows what the run
  // recorded and not what was granted.
  contents::dungeon::logic::dungeon_manager::getInstance().show_dungeon_dragon_result(
      ingame_abstract::state::gained_rewards_json(*data), true, refused);
  if (refused) return;
  // The state's timeout dies with the brain, which the stage disposes first.
  timeout_obj_->set_timeout([stage] { (void)take_reward(*stage); }, TAKE_DELAY_MS);
}

}  // namespace vesk::stages::dungeon_dragon::state
