#pragma once
// The brain base of the two normal dungeons: maps the framework's mode queries and
// named requests onto the state numbers both dungeons share (dungeon_normal_enum).
// Each dungeon's brain registers its own states and run data.
#include <memory>

#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/dungeon_normal/dungeon_normal_enum.h"

namespace vesk::stages::ingame_abstract::dungeon_normal {

class brain_dungeon_normal_abstract : public brain_abstract {
 public:
  bool is_battle_mode() const override { return current_state_type() == dungeon_normal_enum::STATE_BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == dungeon_normal_enum::STATE_IDLE; }

  bool set_start_game_state() override { return change_state(dungeon_normal_enum::STATE_INTRO_RUN); }
  bool set_battle_state() override { return change_state(dungeon_normal_enum::STATE_BATTLE); }
  bool set_monster_appear_state() override { return change_state(dungeon_normal_enum::STATE_MONSTER_APPEAR); }
  bool set_monster_appear_again_state() override {
    return change_state(dungeon_normal_enum::STATE_MONSTER_APPEAR_AGAIN);
  }
  bool set_idle_state() override { return change_state(dungeon_normal_enum::STATE_IDLE); }
  bool set_make_monster_state() override { return change_state(dungeon_normal_enum::STATE_MAKE_MONSTER); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

 protected:
  using brain_abstract::brain_abstract;
};

}  // namespace vesk::stages::ingame_abstract::dungeon_normal
