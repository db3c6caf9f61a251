#pragma once
// The brain of the time attack: one state object per number 0 to 9 of
// dungeon_time_attack_enum (10 has none), made once and kept for the life of the
// stage's contents, and the time attack's run data.
#include <memory>

#include "stages/dungeon_time_attack/dungeon_time_attack_enum.h"
#include "stages/dungeon_time_attack/game_data.h"
#include "stages/ingame_abstract/brain_abstract.h"

namespace vesk::stages::dungeon_time_attack {

class brain : public ingame_abstract::numbered_brain<dungeon_time_attack_enum, game_data,
                                                     dungeon_time_attack_enum::STATE_INTRO_RUN> {
 public:
  using en = dungeon_time_attack_enum;
  explicit brain(common_lib::state::state_owner* in_owner) : numbered_brain(in_owner) { construct(); }

  bool set_monster_appear_state() override { return change_state(en::STATE_MONSTER_APPEAR); }
  bool set_monster_appear_again_state() override { return change_state(en::STATE_MONSTER_APPEAR_AGAIN); }
  bool set_make_monster_state() override { return change_state(en::STATE_MAKE_MONSTER); }

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_time_attack
