/*
 * Grants the daily reward of a running expedition and looks up the party's bonus to expedition
 * rewards. A grant runs in a fixed order: the checks that may turn it down, the payment, the entry
 * in the caller's list, then the move of the due time. The background step shows that list in the
 * daily popup, so only paid rewards may enter it. Both bonus lookups go through one shared query
 * and give 0 for a dungeon they do not cover.
 */
#include "contents/expedition/logic/util/util_reward.h"

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/expedition/api/expedition_info.h"
#include "logic/game/game_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "obj/reward/logic/reward_dungeon_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::expedition::logic::util {

using common_lib::stage::stage_enum;

namespace {
constexpr int32_t ABILITY_REWARD_ADD_CURSED_DOOR = 113;
constexpr int32_t ABILITY_REWARD_ADD_SLIME_CAVE = 112;
constexpr int32_t ABILITY_REWARD_RATIO_GOLD_ROOM = 126;

double party_ratio(int32_t in_ability, int32_t in_dungeon_index) {
  return ::vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(in_ability, in_dungeon_index,
                                                                                          1, 999, 1, -1, -1);
}
}  // namespace

double util_reward::get_reward_add_count(int32_t in_dungeon_index) const {
  if (in_dungeon_index == static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR))
    return party_ratio(ABILITY_REWARD_ADD_CURSED_DOOR, in_dungeon_index);
  if (in_dungeon_index == static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE))
    return party_ratio(ABILITY_REWARD_ADD_SLIME_CAVE, in_dungeon_index);
  return 0;
}

double util_reward::get_reward_add_value(int32_t in_dungeon_index) const {
  if (in_dungeon_index == static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM))
    return party_ratio(ABILITY_REWARD_RATIO_GOLD_ROOM, in_dungeon_index);
  return 0;
}

bool util_reward::take_reward_daily(
    int32_t in_dungeon_index, api::expedition_info* in_info,
    std::vector<std::shared_ptr<obj::reward::logic::reward_dungeon_data>>* out_list) const {
  if (!in_info || !out_list || !in_info->is_playing()) return false;
  // One pay window at a time: nothing is taken while one shows or waits for its place.
  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();
  if (popups.is_show(common_lib::popup::popup_enums::POPUP_EXPEDITION_REWARD_DAILY) ||
      popups.is_waiting(common_lib::popup::popup_enums::POPUP_EXPEDITION_REWARD_DAILY))
    return false;
  auto reward = in_info->reward_daily();
  if (!reward) return false;
  // Both times are in seconds, and a due time below 1 counts as not set. With a due time of 1000 a
  // clock of 999 is turned down and a clock of 1000 pays.
  const double due = in_info->reward_daily_cooltime_end_sec();
  if (due < 1 || due > ::vesk::logic::game::game_manager::getInstance().current_date_sec()) return false;
  if (in_dungeon_index == static_cast<int32_t>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM)) {
    if (!in_info->reserve_gold(reward.get())) return false;
  } else if (!obj::reward::logic::reward_manager::getInstance().take_using_data(reward.get(), false, true)) {
    return false;
  }
  // The holding is built only after the grant went through. The move gives the reward away, so
  // nothing below may read it.
  auto holding = std::make_shared<obj::reward::logic::reward_dungeon_data>(in_dungeon_index);
  (void)holding->push_reward_using_data(std::move(reward));
  out_list->push_back(std::move(holding));
  // A refused grant has returned above with the old due time, so a later step finds it due again.
  // The result is that of the move alone, which is why play_background() looks at the list to
  // learn what was paid.
  return in_info->refresh_reward_daily_cooltime();
}

}  // namespace vesk::contents::expedition::logic::util
