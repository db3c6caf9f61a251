#pragma once
// The wave state of the infinity dungeon: the normal dungeons' wave state with the
// infinity waves (a boss, a mini boss on the last act, the droobies, the normals of
// the stage's hundred) and levels.
#include <vector>

#include "stages/ingame_abstract/dungeon_normal/state/state_make_monster_abstract.h"

namespace vesk::stages::dungeon_infinity {
class game_data;
}

namespace vesk::stages::dungeon_infinity::state {

class state_make_monster : public ingame_abstract::dungeon_normal::state::state_make_monster_abstract {
 public:
  static constexpr double DURATION = REBUILD_AFTER_S;
  static constexpr const char* TAG = "state_make_monster";

  state_make_monster();

  // The current act's wave of stage in_stage (random picks from the process-wide
  // seeded source).
  static std::vector<entry> plan_wave(const game_data& in_data, int in_stage);
  // The normal monsters and the mini boss of a stage's hundred.
  static const std::vector<int>& normal_list(int in_stage);
  static int mini_boss(int in_stage);
  // The boss of a boss stage; a big boss answers its big-boss index with is_big set.
  static int boss_of(int in_stage, bool& out_is_big);

 protected:
  int wave_stage(const ingame_abstract::game_data_abstract& in_data) const override;
  std::vector<entry> wave_of(const ingame_abstract::game_data_abstract& in_data, int in_stage) const override;
  int enemy_level_of_stage(int in_stage) const override;
};

}  // namespace vesk::stages::dungeon_infinity::state
