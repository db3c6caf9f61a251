#pragma once
// One reward box of the inventory: its inventory index, grade and the game-clock second at
// which its cooldown ends (below 1: none), with the one-shot timer that announces that end.
// Owned by reward_box_info_manager for as long as the box is held.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::contents::reward_box::logic::info {

class reward_box_info {
 public:
  reward_box_info(int32_t in_index, int32_t in_grade, double in_cooltime_end_sec);
  ~reward_box_info();

  nlohmann::json save() const;
  // False for a missing record, a record that does not read, or a grade other than D or C.
  bool load(const nlohmann::json* in_record);

  bool reset_cooltime();
  bool reset_cooltime_for_tuto();
  bool refresh_cooltime();
  bool reduce_cooltime(double in_seconds);

  int32_t index() const { return index_; }
  int32_t grade() const { return grade_; }
  double cooltime_end_sec() const { return cooltime_end_sec_; }
  int32_t remain_cooltime_sec() const;
  int32_t state() const;

 private:
  int32_t index_;
  int32_t grade_;
  double cooltime_end_sec_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
};

}  // namespace vesk::contents::reward_box::logic::info
