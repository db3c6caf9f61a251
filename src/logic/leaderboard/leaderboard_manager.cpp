/*
 * Turns a cleared stage into a submit event carrying the platform's leaderboard id and the stage
 * level as score, for whichever listeners are attached.
 */
#include "logic/leaderboard/leaderboard_manager.h"

#include "logic/enums.h"
#include "logic/leaderboard/leaderboard_enum.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::leaderboard {

std::string leaderboard_enum::ID_STAGE() { return enums::is_ios() ? ID_STAGE_IOS : ID_STAGE_ANDROID; }
std::string leaderboard_enum::ID_DUNGEON_INFINITY() {
  return enums::is_ios() ? ID_DUNGEON_INFINITY_IOS : ID_DUNGEON_INFINITY_ANDROID;
}

leaderboard_manager& leaderboard_manager::getInstance() {
  static leaderboard_manager instance;
  // A process reset removes the listeners, so they must be attached again afterwards.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool leaderboard_manager::dispatch_submit(const std::string& in_id, double in_value) {
  // The Android ids start out empty, so until they are set nothing is dispatched there.
  if (in_id.empty()) return false;
  return dispatch_event_with(EVENT_SUBMIT, submit_data{in_id, in_value});
}

bool leaderboard_manager::dispatch_show(int32_t in_id) { return dispatch_event_with(EVENT_SHOW, in_id); }

// True means the level was at least 1, not that an event went out: level 5 with an empty id still
// answers true.
bool leaderboard_manager::stage_clear(int32_t in_stage_lv) {
  if (in_stage_lv < 1) return false;
  dispatch_submit(leaderboard_enum::ID_STAGE(), in_stage_lv);
  return true;
}

bool leaderboard_manager::dungeon_infinity_clear(int32_t in_stage_lv) {
  if (in_stage_lv < 1) return false;
  dispatch_submit(leaderboard_enum::ID_DUNGEON_INFINITY(), in_stage_lv);
  return true;
}

}  // namespace vesk::logic::leaderboard
