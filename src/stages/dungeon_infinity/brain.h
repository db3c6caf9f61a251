#pragma once
// The brain of the infinity dungeon: one state object per number 0 to 15 of
// dungeon_infinity_enum, made once and reused for the life of the stage, and the run
// data of stage 21. It has no tutorial states.
#include <memory>

#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_infinity {

class game_data;

class brain : public ingame_abstract::brain_abstract {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) { construct(); }

  bool is_battle_mode() const override { return current_state_type() == dungeon_infinity_enum::STATE_BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == dungeon_infinity_enum::STATE_IDLE; }
  bool is_tuto_mode() const override { return false; }

  bool set_start_game_state() override { return change_state(dungeon_infinity_enum::STATE_INTRO_RUN); }
  bool set_battle_state() override { return change_state(dungeon_infinity_enum::STATE_BATTLE); }
  bool set_monster_appear_state() override { return change_state(dungeon_infinity_enum::STATE_MONSTER_APPEAR); }
  bool set_monster_appear_again_state() override {
    return change_state(dungeon_infinity_enum::STATE_MONSTER_APPEAR_AGAIN);
  }
  bool set_idle_state() override { return change_state(dungeon_infinity_enum::STATE_IDLE); }
  bool set_make_monster_state() override { return change_state(dungeon_infinity_enum::STATE_MAKE_MONSTER); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

  dungeon_infinity::game_data* run_data() const;

 protected:
  bool init_state() override { return register_states(dungeon_infinity_enum::STATE_END); }
  bool init_game_data() override;
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_infinity
