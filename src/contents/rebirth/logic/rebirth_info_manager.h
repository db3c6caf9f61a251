#pragma once
// The player's rebirth record: the best normal-dungeon stage a rebirth was done at, the
// number of rebirths, the rebirth points earned in all, and the paid-double choice the
// rebirth popup hands to the rebirth stage (not saved). Process-wide singleton.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace vesk::contents::rebirth::logic {

class rebirth_info_manager {
 public:
  static rebirth_info_manager& getInstance();

  // Zeroes the record and the double choice, then writes the group; true.
  bool reset();
  nlohmann::json save_info() const;
  // False for a missing record; the three fields default to 0; is_x2 stays.
  bool load_info(const nlohmann::json* in_obj);
  void save();

  // False (and no change) below 1; not saved.
  bool add_rebirth_stone_total(double in_value);

  int32_t rebirth_stage_max() const { return rebirth_stage_max_; }
  // Keeps the higher of the stored and the new stage; values below 1 are ignored.
  void set_rebirth_stage_max(int32_t in_v);
  int32_t rebirth_count() const { return rebirth_count_; }
  // Values below 1 are ignored.
  void set_rebirth_count(int32_t in_v);
  double rebirth_stone_total() const { return rebirth_stone_total_; }
  bool is_x2() const { return is_x2_; }
  void set_is_x2(bool in_v) { is_x2_ = in_v; }

  // The points a rebirth pays now: 0 below the enable stage, else the stage's points
  // raised by the bonus ratio (rounded half up).
  double earn_rebirth_point() const;
  // The heroine's level cap bonus: 5 levels per 100 stages of the best rebirth stage.
  int32_t hero_max_lv_add() const;
  // The heroine's level cap bonus of a best rebirth stage.
  static int32_t hero_max_lv_add_at(int32_t in_stage_max);

 private:
  rebirth_info_manager() = default;
  void clear();

  int32_t rebirth_stage_max_ = 0;
  int32_t rebirth_count_ = 0;
  double rebirth_stone_total_ = 0;
  bool is_x2_ = false;
};

}  // namespace vesk::contents::rebirth::logic
