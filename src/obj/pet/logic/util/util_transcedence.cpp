/*
 * Sells one transcendence level for rubies and the pet's own cards. transcedence prices the step
 * from the level held before it, lets is_enable check star, wallet and cards, takes both payments,
 * then raises the level, rebuilds the stats and saves. The mission count and the refresh notice
 * come after the save.
 */
#include "obj/pet/logic/util/util_transcedence.h"

#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"

namespace vesk::obj::pet::logic::util {

// Grows by 200 a level: 200 from level 0, 400 from level 1, 2000 from level 9. Levels below 0 are
// priced as 0.
double util_transcedence::get_cost(int32_t in_transcedence_lv) {
  return in_transcedence_lv < 1 ? 200 : 200 + 200.0 * in_transcedence_lv;
}

// Two more cards a level: 2 from level 0, 4 from level 1, 20 from level 9.
int32_t util_transcedence::get_card_count(int32_t in_transcedence_lv) {
  return in_transcedence_lv < 1 ? 2 : 2 + 2 * in_transcedence_lv;
}

// Only tests and takes nothing; a null pet gives false.
bool util_transcedence::is_enable(double in_cost, int32_t in_card_count, const info::pet_info* in_info) const {
  return in_info && in_info->star() >= pet_enum::TRANSCEDENCE_ENABLE_STAR &&
         ::vesk::logic::user::user_data::getInstance().has_cost(pet_enum::COST_TYPE_TRANSCEDENCE, in_cost) &&
         in_info->card_count() >= in_card_count;
}

bool util_transcedence::transcedence(int32_t in_pet_index) {
  // The rubies and the pet's cards (two prices) and its new level in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto* info = in_pet_index < 0 ? nullptr : info::pet_info_manager::getInstance().get_item(in_pet_index);
  if (!info) return false;
  const int32_t lv = info->transcedence_lv();
  if (lv >= pet_enum::TRANSCEDENCE_LV_MAX) return false;
  const double rubies = get_cost(lv);
  const int32_t cards = get_card_count(lv);
  if (!is_enable(rubies, cards, info)) return false;
  // The wallet can still refuse here, so the rubies go before the cards and level are changed.
  if (!::vesk::logic::user::user_data::getInstance().sub_cost(pet_enum::COST_TYPE_TRANSCEDENCE, rubies, REASON, false))
    return false;
  // Cannot fall below zero, since is_enable has compared the same card count.
  info->set_card_count(info->card_count() - cards);
  info->set_transcedence_lv(lv + 1);
  info->refresh_stat(true, static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()), -1,
                     1);
  info::pet_info_manager::getInstance().save();
  ::vesk::logic::services::missions().add_value(MISSION_TRANSCEDENCE, 1, true, true);
  // Sent last, so a listener reads the new level and stats.
  pet_manager::getInstance().dispatch_refresh(in_pet_index);
  return true;
}

}  // namespace vesk::obj::pet::logic::util
