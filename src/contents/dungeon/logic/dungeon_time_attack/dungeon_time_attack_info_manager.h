#pragma once
// The time-attack record: the best weekly distance of all finished weeks, the best
// distance of the running week with its remaining-hp ratio, the free games left today
// and the paid time additions of the current run (not saved). Every change saves the
// group "du_ta" at once. Lives for the process.
#include <cstdint>
#include <nlohmann/json.hpp>

namespace vesk::contents::dungeon::logic::dungeon_time_attack {

class dungeon_time_attack_info_manager {
 public:
  static constexpr const char* KEY_RECORD_MAX = "r_m";
  static constexpr const char* KEY_RECORD_THIS_WEEK = "r_tw";
  static constexpr const char* KEY_REMAIN_HP_RATIO = "r_hp";
  static constexpr const char* KEY_FREE_COUNT = "f_c";
  static constexpr int32_t FREE_GAME_COUNT_MAX = 10;

  static dungeon_time_attack_info_manager& getInstance();

  bool reset();
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_data);

  // Raises the week's record: refused below 1, below the week's record, or at an equal
  // distance with a higher remaining-hp ratio than the stored one.
  bool set_record(int32_t in_distance, double in_remain_hp_ratio);
  // The week rolls over: a better week becomes the best, the week starts again at 0.
  bool period_end();
  // The week's roll-over done again over a loaded copy, the take having seen in_week_seen (with
  // in_hp_seen) as the week's record: a record the copy made since, better than that, was made
  // in the new week and stays this week's, and the week the take saw goes into the best;
  // otherwise the week rolls over as period_end does.
  bool period_end_again(int32_t in_week_seen, double in_hp_seen);
  // One free game used; false when none is left.
  bool free_count_sub();
  bool free_count_reset();
  // The new day's free games given back over a loaded copy, the take having seen
  // in_left_seen left: the games that copy played since stay played in the new day.
  bool free_count_reset_again(int64_t in_left_seen);

  int32_t record_max() const { return record_max_; }
  int32_t record_this_week() const { return record_this_week_; }
  double remain_hp_ratio() const { return remain_hp_ratio_; }
  int32_t free_count() const { return free_count_; }
  int32_t add_time_count() const { return add_time_count_; }
  void set_add_time_count(int32_t in_count) { add_time_count_ = in_count; }

  // Back to the start values without saving (tests).
  void clear();

 private:
  dungeon_time_attack_info_manager() = default;
  bool save();

  int32_t record_max_ = 0;
  int32_t record_this_week_ = 0;
  double remain_hp_ratio_ = 0;
  int32_t free_count_ = FREE_GAME_COUNT_MAX;
  int32_t add_time_count_ = 0;
};

}  // namespace vesk::contents::dungeon::logic::dungeon_time_attack
