/*
 * Keeps the server's point bonus and derives the restart stage and the first paying stage. Ability
 * bonuses are looked up on each call and not stored, so results follow the current buffs. Setting
 * the server bonus notifies listeners after the new value is in place.
 */
#include "contents/rebirth/logic/rebirth_manager.h"

#include <algorithm>
#include <cmath>

#include "common_lib/stage/stage_enum.h"
#include "contents/rebirth/logic/rebirth_enum.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::rebirth::logic {

namespace {
constexpr int32_t TEAM_MY = 1;
constexpr int32_t MIN_ENABLE_STAGE = 101;

// The sum of an ability over the player's whole-side global buffs of the main dungeon.
double side_ability(int32_t in_ability) {
  return ::vesk::logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
      in_ability, common_lib::stage::stage_enum::ID_DUNGEON_STORY, TEAM_MY, 999, 1, -1, -1);
}
}  // namespace

rebirth_manager& rebirth_manager::getInstance() {
  static rebirth_manager instance;
  // The reset hook zeroes the bonus without sending the event and drops the listeners, so whoever
  // still needs updates has to subscribe again.
  static const bool joined = vesk::platform::reset_registry::join([] {
    instance.buff_ratio_ = 0;
    instance.remove_event_listeners();
  });
  (void)joined;
  return instance;
}

void rebirth_manager::set_buff_ratio(double in_v) {
  // NaN is caught first because clamp would return it unchanged. An input of 1.5 is stored as 1.
  buff_ratio_ = std::isnan(in_v) ? 0 : std::clamp(in_v, 0.0, 1.0);
  dispatch_event_with(EVENT_REFRESH_BUFF);
}

double rebirth_manager::buff_ratio_using_ability() const { return side_ability(rebirth_enum::TYPE_REBIRTH_POINT_ADD); }

int32_t rebirth_manager::start_stage() const {
  auto& dungeons = ::vesk::logic::services::dungeons();
  if (dungeons.get_normal_dungeon_index() != common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) return 1;
  const double ratio = side_ability(rebirth_enum::TYPE_STAGE_ADD_AFTER_REBIRTH);
  const int32_t best = dungeons.get_max_stage_all_time(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY);
  const double v = std::floor(static_cast<double>(best) * ratio);
  // Covers a zero best stage, a small ratio and NaN. The bounds are checked on the double, before
  // the cast: best 1000 with ratio 0.25 gives 250.
  if (!(v >= 1)) return 1;
  if (v > best) return best;
  return static_cast<int32_t>(v);
}

// Start stage 250 gives 500, while start stage 50 gives 100 and is raised to 101.
int32_t rebirth_manager::rebirth_enable_stage() const { return std::max(2 * start_stage(), MIN_ENABLE_STAGE); }

}  // namespace vesk::contents::rebirth::logic
