#pragma once
// The brain of the time attack: one state object per number 0 to 9 of
// dungeon_time_attack_enum (10 has none), made once and kept for the life of the
// stage's contents, and the time attack's run data.
#include <memory>

#include "stages/dungeon_time_attack/dungeon_time_attack_enum.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_time_attack {

class game_data;

class brain : public ingame_abstract::brain_abstract {
 public:
  using en = dungeon_time_attack_enum;
  explicit brain(common_lib::state::state_owner* in_owner) : brain_abstract(in_owner) { construct(); }

  bool is_battle_mode() const override { return current_state_type() == en::STATE_BATTLE; }
  bool is_idle_mode() const override { return current_state_type() == en::STATE_IDLE; }
  bool set_start_game_state() override { return change_state(en::STATE_INTRO_RUN); }
  bool set_battle_state() override { return change_state(en::STATE_BATTLE); }
  bool set_monster_appear_state() override { return change_state(en::STATE_MONSTER_APPEAR); }
  bool set_monster_appear_again_state() override { return change_state(en::STATE_MONSTER_APPEAR_AGAIN); }
  bool set_idle_state() override { return change_state(en::STATE_IDLE); }
  bool set_make_monster_state() override { return change_state(en::STATE_MAKE_MONSTER); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override;

  dungeon_time_attack::game_data* run_data() const;

 protected:
  bool init_state() override { return register_states(en::STATE_END); }
  bool init_game_data() override;
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_time_attack
