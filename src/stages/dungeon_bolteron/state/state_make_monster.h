#pragma once
// The wave state of the bolteron climb: the bolteron giant at every level; from level 5
// the Drooby and two adds for every fifth level (at most ten, a kind at most three
// times) from the level's list; on every fifth level a mini boss. All at 100 x the level.
#include <vector>

#include "stages/ingame_abstract/dungeon_normal/state/state_make_monster_abstract.h"

namespace vesk::stages::dungeon_bolteron::state {

class state_make_monster : public ingame_abstract::dungeon_normal::state::state_make_monster_abstract {
 public:
  static constexpr const char* TAG = "state_make_monster";
  static constexpr int MAX_ADDS = 10;
  static constexpr int MAX_SAME_KIND = 3;
  static constexpr int MAX_REJECTS = 50;
  // Real seconds after which a wave not yet in is built again.
  static constexpr double DURATION = 20;

  state_make_monster();

  // The wave of climb level in_level (random picks from the process-wide seeded source).
  static std::vector<entry> plan_wave(int in_level);
  // The mini boss of a fifth level; -1 on the other levels.
  static int get_mini_boss_index(int in_level);
  // The kinds of the adds of a level.
  static const std::vector<int>& normal_list(int in_level);

 protected:
  int wave_stage(const ingame_abstract::game_data_abstract& in_data) const override;
  std::vector<entry> wave_of(const ingame_abstract::game_data_abstract& in_data, int in_stage) const override;
  int enemy_level_of_stage(int in_stage) const override;
  double rebuild_after_s() const override { return DURATION; }
  // The giant stands behind the party it fights.
  bool big_parts_behind_party() const override { return true; }
};

}  // namespace vesk::stages::dungeon_bolteron::state
