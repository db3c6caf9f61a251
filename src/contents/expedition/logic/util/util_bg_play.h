#pragma once
// The background step of the expeditions: pays due daily rewards, drains each boss by
// the party's DPS over the whole seconds since its last update and clears one dead boss.
// The expedition whose watch stage is on screen is left to that stage. Owned by
// expedition_manager.
#include <cstdint>

namespace vesk::contents::expedition::api {
class expedition_info;
}

namespace vesk::contents::expedition::logic::util {

class util_bg_play {
 public:
  bool play_background() const;
  bool check_clear_background(bool in_is_save, bool in_is_refresh) const;
  bool set_clear(int32_t in_dungeon_index, bool in_is_save) const;
  // One expedition's drain against in_now_ms by its party's DPS; true when its hp changed.
  static bool drain(int32_t in_dungeon_index, api::expedition_info* in_info, double in_now_ms);
  // The drain by a given DPS: hp down by DPS x the whole seconds since the refresh time
  // (not below 0) and the refresh time moved to now; nothing under one second.
  static bool drain_using_dps(api::expedition_info* in_info, double in_dps, double in_now_ms);
  // The whole seconds from a refresh time to now, halves up.
  static int64_t elapsed_sec(double in_refresh_time_ms, double in_now_ms);
};

}  // namespace vesk::contents::expedition::logic::util
