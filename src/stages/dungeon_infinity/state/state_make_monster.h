#pragma once
// The wave state: empties the enemy side, reserves the act's wave and has it loaded;
// the controller leaves it once every enemy has loaded. Entered from the run state it
// keeps the ground scrolling. A wave still not in after 30 s of real time is built
// again and made at once; a wave that cannot be built at all is traced and left to
// that rebuild, so the frame loop goes on.
#include <vector>

#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_infinity {
class game_data;
}

namespace vesk::stages::dungeon_infinity::state {

class state_make_monster : public common_lib::state::state {
 public:
  static constexpr double DURATION = 30;
  static constexpr const char* TAG = "state_make_monster";

  // One reservation of a wave.
  struct entry {
    int unit_type = 2;
    int index = -1;
    int ingame_type = 0;
    int change_unit_type = -1;
    int change_unit_index = -1;
    bool operator==(const entry&) const = default;
  };
  // The current act's wave of stage in_stage (random picks from the process-wide
  // seeded source).
  static std::vector<entry> plan_wave(const game_data& in_data, int in_stage);
  // The normal monsters and the mini boss of a stage's hundred.
  static const std::vector<int>& normal_list(int in_stage);
  static int mini_boss(int in_stage);
  // The boss of a boss stage; a big boss answers its big-boss index with is_big set.
  static int boss_of(int in_stage, bool& out_is_big);

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 private:
  bool make_wave(common_lib::state::state_owner* in_owner, bool in_use_loader);

  ingame_abstract::util::util_make_monster util_make_monster_;
  double time_ = 0;
  double speed_ = 0;
  bool is_move_land_ = false;
};

}  // namespace vesk::stages::dungeon_infinity::state
