#pragma once
// The wave state of the main progression: the normal dungeons' wave state with the
// main progression's waves (tutorial skeletons, bosses, mini bosses of the 25th
// stages, droobies, the normals of the stage's hundred) and levels.
#include <vector>

#include "stages/ingame_abstract/dungeon_normal/state/state_make_monster_abstract.h"

namespace vesk::stages::dungeon_story {
class game_data;
}

namespace vesk::stages::dungeon_story::state {

class state_make_monster : public ingame_abstract::dungeon_normal::state::state_make_monster_abstract {
 public:
  static constexpr double TIME_LIMIT = REBUILD_AFTER_S;

  state_make_monster();

  // The current act's wave of stage S at best-ever stage B (random picks from the
  // process-wide seeded source).
  static std::vector<entry> plan_wave(const game_data& in_data, int in_stage);

 protected:
  // The current stage of the record, read afresh.
  int wave_stage(const ingame_abstract::game_data_abstract& in_data) const override;
  std::vector<entry> wave_of(const ingame_abstract::game_data_abstract& in_data, int in_stage) const override;
  int enemy_level_of_stage(int in_stage) const override;
};

}  // namespace vesk::stages::dungeon_story::state
