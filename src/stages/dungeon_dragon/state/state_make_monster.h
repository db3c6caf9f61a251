#pragma once
// The dragon is reserved at the hunt's level and made once its assets are in; a dragon
// not made within 20 s of real time is made again without the asset loader, as often as
// needed. The controller moves on to the appearance once the enemy side is complete.
#include "stages/dungeon_dragon/state/dragon_state_util.h"
#include "stages/ingame_abstract/util/util_make_monster.h"

namespace vesk::stages::dungeon_dragon::state {

class state_make_monster : public dragon_state {
 public:
  static constexpr double DURATION = 20;
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  double time() const { return time_; }

 private:
  bool make_monster(stage_dungeon_dragon& in_stage, bool in_use_loader);
  double time_ = 0;
  ingame_abstract::util::util_make_monster util_make_monster_;
};

}  // namespace vesk::stages::dungeon_dragon::state
