#pragma once
// The brain every act dungeon derives from: one state object per number of the kind's
// state list (the shared act states and the framework's idle and bridge, and whatever
// the kind adds), made once and kept for the life of the stage's contents. It has no
// tutorial state. A kind makes its run data and its own states; its constructor runs
// construct().
#include <memory>

#include "stages/ingame_abstract/act_dungeon/act_dungeon_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

class brain_act_dungeon_abstract : public ingame_abstract::brain_abstract {
 public:
  bool is_battle_mode() const override { return current_state_type() == act_dungeon_enum::STATE_BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == act_dungeon_enum::STATE_IDLE; }
  bool set_start_game_state() override { return change_state(act_dungeon_enum::STATE_INTRO_RUN); }
  bool set_battle_state() override { return change_state(act_dungeon_enum::STATE_BATTLE); }
  bool set_idle_state() override { return change_state(act_dungeon_enum::STATE_IDLE); }
  bool set_make_monster_state() override { return change_state(act_dungeon_enum::STATE_MAKE_MONSTER); }
  bool set_monster_appear_state() override { return change_state(act_dungeon_enum::STATE_MONSTER_APPEAR); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

 protected:
  brain_act_dungeon_abstract(common_lib::state::state_owner* in_owner, const act_dungeon_info& in_info)
      : brain_abstract(in_owner), info_(in_info) {}

  bool init_state() override { return register_states(info_.state_end); }
  // The shared states; null for any other number.
  state_ptr make_state(int in_type) override;

 private:
  act_dungeon_info info_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon
