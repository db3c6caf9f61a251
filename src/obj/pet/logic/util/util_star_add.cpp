/*
 * Raises one pet by one star. star_add settles whether the pet exists, is below the star cap and
 * can be paid for, and these refusals return before the pet is touched. After payment it returns
 * the rebirth points, changes star and reinforcement, rebuilds the stats and saves. The mission
 * count, party refresh and dungeon cooltime follow the save and work with the new star.
 */
#include "obj/pet/logic/util/util_star_add.h"

#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_enum.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_dungeon_parts.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"

namespace vesk::obj::pet::logic::util {

// Keyed by the star before the step: 2, 4, 10 and 20 items, so going from star 1 to 5 takes 36.
// The -1 makes star_add refuse a paid step that has no price.
int32_t util_star_add::get_cost(int32_t in_star) {
  switch (in_star) {
    case 1:
      return 2;
    case 2:
      return 4;
    case 3:
      return 10;
    case 4:
      return 20;
    default:
      return -1;
  }
}

bool util_star_add::star_add(int32_t in_pet_index) {
  // The star points, the refunded reinforcement and the pet in one transaction.
  common_lib::save_data::save_transaction transaction;
  // A negative index becomes null without a lookup, so the one check below covers it and an
  // unknown pet.
  auto* info = in_pet_index < 0 ? nullptr : info::pet_info_manager::getInstance().get_item(in_pet_index);
  if (!info) return false;
  auto& manager = pet_manager::getInstance();
  if (info->star() >= pet_enum::STAR_MAX) {
    manager.show_message(::vesk::logic::lang::lang_enum::STAR_UP_MAX);
    return false;
  }
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  // In test mode neither the price nor the wallet is consulted.
  if (!conf::is_test()) {
    const int32_t cost = get_cost(info->star());
    if (cost < 1) return false;
    // Taking the items is the last step that can refuse, so it has to stay ahead of the refund and
    // the setters.
    if (!wallet.star_add_item_sub(cost, REASON_STAR_UP)) {
      manager.show_message(::vesk::logic::lang::lang_enum::STAR_UP_POINT_NOT_ENOUGH);
      return false;
    }
  }
  // The reinforcement was paid at the old star; it is given back before the star rises.
  const double refund = ::vesk::logic::formula::formula_manager::getInstance().get_total_rebirth_point(
      info->reinforcement_lv(), info->star());
  // A total below 1 books nothing.
  if (refund >= 1) wallet.rebirth_point_add(refund, REASON_STAR_ADD);
  // A pet at star 3 with reinforcement 7 pays 10 items and ends at star 4, reinforcement 0.
  info->set_star(info->star() + 1);
  info->set_reinforcement_lv(0);
  const int32_t stage = static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // Runs after both setters so the stats are built from the new values; the last argument is the
  // side, 1 for the player.
  info->refresh_stat(true, stage, -1, 1);
  info::pet_info_manager::getInstance().save();
  ::vesk::logic::services::missions().add_pet_star_add_mission(info->star());
  manager.refresh_after_party_change(in_pet_index,
                                     party_info::pet_party_info_manager::getInstance().current_party_index());
  // Asked after the stat rebuild; a pet without an ability set skips the step.
  if (info->ability_data() &&
      info->ability_data()->get_item(::vesk::logic::ability::ability_enum::TYPE_DUNGEON_FREE_MAX_ADD))
    joined_pet_dungeon_parts().cooltime_max_add();
  return true;
}

}  // namespace vesk::obj::pet::logic::util
