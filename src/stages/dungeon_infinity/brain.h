#pragma once
// The brain of the infinity dungeon: one state object per number 0 to 15 of
// dungeon_infinity_enum, made once and reused for the life of the stage, and the run
// data of stage 21. It has no tutorial states.
#include <memory>

#include "stages/dungeon_infinity/dungeon_infinity_enum.h"
#include "stages/dungeon_infinity/game_data.h"
#include "stages/ingame_abstract/dungeon_normal/brain_dungeon_normal_abstract.h"

namespace vesk::stages::dungeon_infinity {

class brain : public ingame_abstract::kind_brain<dungeon_infinity_enum, game_data,
                                                 ingame_abstract::dungeon_normal::brain_dungeon_normal_abstract> {
 public:
  explicit brain(common_lib::state::state_owner* in_owner) : kind_brain(in_owner) { construct(); }

  bool is_tuto_mode() const override { return false; }

 protected:
  state_ptr make_state(int in_type) override;
};

}  // namespace vesk::stages::dungeon_infinity
