#pragma once
// The time attack's rules: the twenty distance bands and their rebirth-point ratios, the
// weekly payment, the entry fee (ten free games a day, else shop product 28), the price
// of extra time and the lobby's poll that asks the server whether the week has ended.
// Lives for the process.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_reward_data.h"

namespace vesk::contents::dungeon::logic::dungeon_time_attack {

class dungeon_time_attack_manager {
 public:
  static constexpr int32_t DISTANCE_OFFSET = 10;
  static constexpr int32_t REWARD_INDEX_MIN = 1;
  static constexpr int32_t REWARD_INDEX_MAX = 20;
  static constexpr double NEW_RECORD_ADD_RATIO = 0.2;
  static constexpr int32_t DISTANCE_MAX_LAST = 99999;
  static constexpr int32_t GOODS_DIRECT_ENTER = 28;
  // Lobby seconds between two week-end questions.
  static constexpr double RESET_REQ_TIME = 600;
  static constexpr const char* EVENT_TIME_ADD = "dungeon_time_attack_time_add";
  static constexpr const char* REASON_ENTER = "dragon_direct_enter";
  static constexpr const char* REASON_REWARD = "time attack reward";
  static constexpr const char* REASON_TIME_ADD = "time attack time add";

  static dungeon_time_attack_manager& getInstance();

  // Null outside bands 1..20.
  const dungeon_time_attack_reward_data* get_reward_item(int32_t in_band) const;
  // Band 1..20 of a distance, -1 below 1.
  static int32_t get_distance_index(int32_t in_distance);
  static int32_t get_distance_min(int32_t in_band);
  static int32_t get_distance_max(int32_t in_band);
  // The week end: pays the week (its points in *out_points when asked), rolls the record over
  // and forces an upload; true.
  bool period_end(double* out_points = nullptr);
  // The week's end done again into records that a copy without it was loaded over: in_points,
  // paid into the wallet by the week's hold, count into the rebirth stones' total as they did,
  // and the week rolls over. in_seen is the week's record the take saw ({"r_tw", "r_hp"}); a
  // record the copy made since, better than that, stays this week's (null: the copy's week
  // rolls over whole).
  void period_end_again(double in_points, const nlohmann::json& in_seen);
  // What the week's end is about to roll over, for period_end_again.
  static nlohmann::json seen_before_period_end();
  // Points the finished week pays, before the roll-over (0 when nothing is due).
  double calc_week_reward() const;
  // The week's points for a week's record, the best of earlier weeks and the rebirth
  // points of the best normal-dungeon stage: round(base x (band ratio, + 0.2 above the
  // best)); 0 below 1 point or without a record.
  double calc_week_points(int32_t in_this_week, int32_t in_best, double in_base) const;
  // Tests (false) or pays (true) one game's entry.
  bool use_admission_fee(bool in_is_real);
  double get_add_time_cost() const;
  // Pays the next time addition in star stones, sends "dungeon_time_attack_time_add",
  // then counts it; false when short, and false without paying unless a run waits in its
  // result state (only that state takes the time).
  bool add_time();
  // Whether a run waits in its result state: the run's result state says so on entering
  // and on leaving.
  void set_is_run_in_result(bool in_is) { is_run_in_result_ = in_is; }
  bool is_run_in_result() const { return is_run_in_result_; }
  // The lobby's poll; true on the frame that asks the server.
  bool update_reset_req_time(double in_elapsed_seconds);
  double reset_req_time() const { return reset_req_time_; }

  // The poll's sum back to 0 and no run in its result (tests).
  void clear() {
    reset_req_time_ = 0;
    is_run_in_result_ = false;
  }

 private:
  dungeon_time_attack_manager();

  std::map<int32_t, dungeon_time_attack_reward_data> reward_map_;
  double reset_req_time_ = 0;
  bool is_run_in_result_ = false;
};

}  // namespace vesk::contents::dungeon::logic::dungeon_time_attack
