/*
 * Plans level-ups on copies of the units' data before touching the real ones. level_up_auto
 * collects the candidates and hands them to a timer; level_up_auto_internal then raises the copies
 * pass by pass against a scratch amount of gold, and level_up_auto_do gives the results to the
 * hero and pet services. The scratch gold is a member shared by the calculation steps and means
 * something only while they run.
 */
#include "obj/unit/util/util_level_up.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/services/hero_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/pet_party_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::unit::util {

namespace {
using ::vesk::logic::services::registry;
constexpr int TUTORIAL_LEVEL_UP = 2;
constexpr int UNIT_TYPE_HERO = 0;
constexpr int UNIT_TYPE_PET = 1;
constexpr int HERO_INDEX = 9999;
// The heroine's level cost is asked for with this fixed star, while a pet brings its own.
constexpr int HERO_STAR = 3;
}  // namespace

bool util_level_up::level_up_auto() {
  if (!::vesk::logic::services::tutorial().is_exist(TUTORIAL_LEVEL_UP)) return false;
  if (!logic::game::save_data::getInstance().is_level_up_auto()) return false;
  if (!common_lib::stage::stage_manager::getInstance().is_current_stage_dungeon_normal()) return false;
  // Only the candidates are fixed now; the gold is read when the timer fires.
  std::vector<unit_level_up_data> vec = make_level_up_enable_unit_vec();
  if (vec.empty()) return false;
  // The service lives for the process, so the timer may refer to it directly.
  platform::event_loop::getInstance().set_timeout(
      [this, vec = std::move(vec)]() mutable { level_up_auto_internal(std::move(vec)); }, FRAME_MS);
  return true;
}

std::vector<unit_level_up_data> util_level_up::make_level_up_enable_unit_vec() const {
  std::vector<unit_level_up_data> out;
  if (auto hero = ::vesk::logic::services::hero().get_level_record();
      hero && !hero->is_level_up_lock && hero->level < hero->lv_max)
    out.emplace_back(UNIT_TYPE_HERO, HERO_INDEX, hero->level, hero->lv_max, HERO_STAR);
  for (int pet_index :
       ::vesk::logic::services::pet_parties().get_party_data_vec(common_lib::stage::stage_enum::ID_DUNGEON_STORY)) {
    // Negative entries are passed over before the pet lookup.
    if (pet_index < 0) continue;
    auto pet = ::vesk::logic::services::pet_growth().get_level_record(pet_index);
    if (!pet || pet->is_level_up_lock || pet->level >= pet->lv_max) continue;
    out.emplace_back(UNIT_TYPE_PET, pet_index, pet->level, pet->lv_max, pet->star);
  }
  return out;
}

void util_level_up::level_up_auto_internal(std::vector<unit_level_up_data> in_vec) {
  // The passes spend this copy, so planning leaves the player's gold alone.
  temp_current_gold_ = logic::user::user_data::getInstance().gold();
  bool any_pass = false;
  while (level_up_auto_calc(in_vec)) any_pass = true;
  temp_current_gold_ = 0;
  // Levels of a failed first pass are not applied: not one full pass could be paid.
  if (!any_pass) return;
  level_up_auto_do(in_vec);
}

// True only when each unit below its maximum rose by one. Raises made before a failure stay in the
// vector: with 350 gold and two units at 100 a level, the first pass leaves 150, the second raises
// the first unit and fails on the other, so they end at +2 and +1.
bool util_level_up::level_up_auto_calc(std::vector<unit_level_up_data>& in_vec) {
  bool any_raised = false;
  for (auto& data : in_vec) {
    // Units at the maximum do not count as raised, so the passes end once all have reached it.
    if (data.is_lv_max()) continue;
    if (!level_up_auto_calc_internal(data)) return false;
    any_raised = true;
  }
  return any_raised;
}

bool util_level_up::level_up_auto_calc_internal(unit_level_up_data& in_data) {
  const double cost = logic::formula::formula_manager::getInstance().get_level_up_cost(in_data.lv(), in_data.star());
  // A level without a price (the formula answers -1) cannot be bought.
  if (cost < 0) return false;
  // On failure the amount stays negative, which does no harm because the failed pass ends the loop
  // and the amount is then reset.
  temp_current_gold_ -= cost;
  if (temp_current_gold_ < 0) return false;
  // The cost is summed over the passes, so the data ends up with the price of all its planned
  // levels.
  in_data.set_cost(in_data.cost() + cost);
  in_data.set_lv(in_data.lv() + 1);
  return true;
}

void util_level_up::level_up_auto_do(const std::vector<unit_level_up_data>& in_vec) {
  for (const auto& data : in_vec) {
    if (data.type() == UNIT_TYPE_HERO)
      ::vesk::logic::services::hero().level_up_auto(data);
    else
      ::vesk::logic::services::pet_growth().level_up_auto(data);
  }
  // The three saves are spread over the next three frames, about 17, 33 and 50 ms ahead, and the
  // refresh event follows in the fourth.
  auto& loop = platform::event_loop::getInstance();
  loop.set_timeout([] { ::vesk::logic::services::hero().save(); }, FRAME_MS);
  loop.set_timeout([] { ::vesk::logic::services::pet_growth().save(); }, FRAME_MS * 2);
  loop.set_timeout([] { ::vesk::logic::services::missions().save(); }, FRAME_MS * 3);
  dispatch_refresh_lv();
}

void util_level_up::dispatch_refresh_lv() {
  logic::game::game_manager::getInstance().dispatch_event(EVENT_LEVEL_REFRESH, {}, FRAME_MS * 4);
}

}  // namespace vesk::obj::unit::util
