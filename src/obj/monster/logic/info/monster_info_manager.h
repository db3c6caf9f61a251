#pragma once
// Kills of enemy monsters per monster index: the total over the whole game (saved in
// the "monster" group) and the count of the current stage (memory only), which the
// end of a stage hands to the hunt missions and the daily missions 3 (ordinary kills)
// and 4 (boss kills). Process-wide.
#include <map>
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::monster::logic::info {

class monster_info_manager {
 public:
  static constexpr int DAILY_MISSION_KILL = 3;
  static constexpr int DAILY_MISSION_BOSS_KILL = 4;

  static monster_info_manager& getInstance();

  // False for a negative index or a count below 1.
  bool add_count(int in_index, int in_count, bool in_need_save);
  // Hands the stage counts to the hunt and daily missions (the mission service), saves
  // both mission groups and empties them.
  bool add_mission();
  int get_count(int in_index) const;
  bool save();
  nlohmann::json save_info() const;
  // Replaces the totals; false for a null value (the totals stay).
  bool load_info(const nlohmann::json& in_obj);
  void reset();

 private:
  monster_info_manager() = default;

  std::map<int, int> total_counts_;
  std::map<int, int> stage_counts_;
};

}  // namespace vesk::obj::monster::logic::info
