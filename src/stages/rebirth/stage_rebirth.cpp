/*
 * Turns the points earned so far into one rebirth as soon as the stage is shown, then schedules
 * the switch to the lobby. apply_rebirth keeps a fixed order: check the points, open the storage
 * transaction, charge for the double, update the rebirth record, let the wallet, hero, pet and
 * dungeon managers do their part, count the missions, commit. Ranking and save sync come after the
 * commit, so they work from progress already written.
 */
#include "stages/rebirth/stage_rebirth.h"

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/rebirth/logic/rebirth_enum.h"
#include "contents/rebirth/logic/rebirth_info_manager.h"
#include "contents/rebirth/logic/rebirth_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/mission_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/weak_call.h"

namespace vesk::stages::rebirth {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_REBIRTH, .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_rebirth::create(); })

namespace {
constexpr int32_t PAY_TYPE_STAR_STONE = 1;
constexpr int32_t MISSION_INDEX_REBIRTH = 28;
constexpr int32_t DAILY_MISSION_INDEX_REBIRTH = 1;
constexpr int TUTORIAL_TRIAL_CLEAR = 53;
}  // namespace

void stage_rebirth::init() {
  // Has to come before show, which returns early while the stage still counts as loading.
  complete_load();
  show();
}

void stage_rebirth::show() {
  if (check_loading()) return;
  logic::services::popups().hide(common_lib::popup::popup_enums::POPUP_STAT);
  (void)apply_rebirth();
  // The timer holds the stage weakly, so a stage released within the delay is neither kept alive
  // nor touched by the callback.
  std::weak_ptr<stage_rebirth> weak = std::static_pointer_cast<stage_rebirth>(shared_from_this());
  leave_.set_timeout(platform::weak_call(weak,
                                         [](stage_rebirth& in_self) {
                                           // Only while this stage is still the one shown.
                                           auto& stages = common_lib::stage::stage_manager::getInstance();
                                           if (stages.current_stage().get() != &in_self) return;
                                           (void)stages.change_stage(common_lib::stage::stage_enum::ID_WORLD);
                                         }),
                     LEAVE_DELAY_MS);
  set_visible(true);
}

void stage_rebirth::hide() {
  set_visible(false);
  if (loading_state() == COMPLETE_LOAD) dispose();
}

bool stage_rebirth::apply_rebirth() {
  using contents::rebirth::logic::rebirth_enum;
  auto& record = contents::rebirth::logic::rebirth_info_manager::getInstance();
  double points = record.earn_rebirth_point();
  // Tested before the transaction opens, so this exit has nothing to close. With 0.4 points due
  // nothing happens; with exactly 1 the rebirth goes ahead.
  if (points < 1) return false;

  // Every group written from here on is stored in one transaction at the end, so that a
  // crash midway leaves the player's progress as it was before the rebirth.
  using group = common_lib::save_data::save_data_abstract;
  // Opened ahead of the payment, so the charge for the double and the rebirth it pays for are
  // stored together.
  group::begin_transaction();
  auto& wallet = logic::user::user_data::getInstance();
  if (record.is_x2()) {
    const auto price = logic::services::shop().calc_product_cost_info(rebirth_enum::TYPE_REBIRTH_POINT_X2);
    // The price is tested first, so a missing product entry ends the rebirth without touching the
    // wallet.
    if (!price || !wallet.sub_cost(PAY_TYPE_STAR_STONE, price->second, REASON_X2)) {
      (void)group::commit_transaction();
      // The commit just above closes the transaction opened earlier; returning without it would
      // leave later saves inside an open transaction.
      return false;
    }
    // Doubled before any use, so the record, the wallet and the ranking all see the same amount:
    // 15 earned points count as 30 everywhere below.
    points *= 2;
  }

  auto& dungeons = contents::dungeon::logic::dungeon_info_manager::getInstance();
  // Read before dungeons.rebirth() further down resets the normal stage; read later, the record
  // would get the stage after the reset.
  const int32_t stage = dungeons.get_current_normal_stage();
  record.set_rebirth_count(record.rebirth_count() + 1);
  // The double holds for one rebirth: left on, the next one would be charged and doubled again.
  record.set_is_x2(false);
  record.set_rebirth_stage_max(stage);
  (void)record.add_rebirth_stone_total(points);
  record.save();
  (void)wallet.rebirth(points);
  (void)obj::hero::logic::info::hero_info_manager::getInstance().rebirth();
  (void)obj::pet::logic::info::pet_info_manager::getInstance().rebirth();
  (void)dungeons.rebirth();

  auto& missions = logic::services::missions();
  (void)missions.add_value(MISSION_INDEX_REBIRTH, 1, true, true);
  missions.add_value(DAILY_MISSION_INDEX_REBIRTH, 1);
  missions.daily_mission_save();

  // Opens stage 1 of the infinity dungeon when the trial tutorial entry exists, the normal dungeon
  // is not itself the infinity one, and no stage is set there yet. A value of 0 becomes 1, while a
  // player already at stage 7 keeps it.
  if (logic::services::tutorial().is_exist(TUTORIAL_TRIAL_CLEAR) &&
      dungeons.get_normal_dungeon_index() != common_lib::stage::stage_enum::ID_DUNGEON_INFINITY &&
      dungeons.get_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) < 1)
    (void)dungeons.set_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY, 1, true);
  (void)group::commit_transaction();

  (void)logic::services::ranking().ranking_rebirth_stone_set(record.rebirth_stone_total());
  (void)logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return true;
}

}  // namespace vesk::stages::rebirth
