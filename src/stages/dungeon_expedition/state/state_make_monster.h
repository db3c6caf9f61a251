#pragma once
// The boss of the watched expedition made on the enemy side with the hp the expedition
// has left it, through the asset loader; every 20 s of real time without it, made again
// at once. A boss that cannot be made at all leaves the stage for the world.
#include "common_lib/state/state.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_expedition::state {

class state_make_monster : public common_lib::state::state {
 public:
  static constexpr double DURATION = 20;

  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner*) override {}
  void dispose() override {}

 private:
  bool make_boss(common_lib::state::state_owner* in_owner, bool in_use_loader);

  double time_ = 0;
  ingame_abstract::util::util_make_monster util_make_monster_;
};

}  // namespace vesk::stages::dungeon_expedition::state
