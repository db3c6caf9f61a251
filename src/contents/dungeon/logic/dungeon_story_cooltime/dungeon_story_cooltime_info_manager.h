#pragma once
// The one-hour wait after a first hunt of the dragon hunt (dungeon 23) or the trial
// (dungeon 26): dungeon type -> end of the wait in seconds of the game clock, at most
// one entry per type, kept in the order added and stored in the save group "dsc_d".
// The hunts' intros start a wait; the entry popups read it and remove an entry whose
// end has passed; an expired entry stays until then. Sends "refresh_cooltime" on itself
// (the type as payload) when a wait starts.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::dungeon::logic::dungeon_story_cooltime {

class dungeon_story_cooltime_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH_COOLTIME = "refresh_cooltime";
  static constexpr double COOLTIME_SEC = 3600;
  static constexpr double COOLTIME_SEC_TEST = 60;

  static dungeon_story_cooltime_info_manager& getInstance();

  // The wait of this build: one hour, a minute with the test switch on.
  static double cooltime_sec();

  // Starts (or restarts) the wait of the type and saves; false for a negative type.
  bool add_item(int32_t in_type);
  // False (and nothing saved) when the type has no entry.
  bool remove_item(int32_t in_type, bool in_is_save);
  std::optional<double> get_item(int32_t in_type) const;
  // The end time, -1 without an entry.
  double get_end_sec(int32_t in_type) const;
  // -1 without an entry; else the end minus the game clock now (0 or below once passed).
  double get_remain_sec(int32_t in_type) const;
  void save();
  nlohmann::json save_info() const;
  // False for a null object (the table is kept); else the table is replaced by the
  // members whose names are decimal types and whose values are numbers.
  bool load_info(const nlohmann::json* in_obj);
  // Empties the table and saves.
  bool reset();

  std::size_t size() const { return table_.size(); }
  // Empties the table without saving (tests).
  void clear() { table_.clear(); }

 private:
  dungeon_story_cooltime_info_manager() = default;
  std::vector<std::pair<int32_t, double>> table_;
};

}  // namespace vesk::contents::dungeon::logic::dungeon_story_cooltime
