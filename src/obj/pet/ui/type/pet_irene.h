#pragma once
// Irene (42): each reset in a battle stage replaces her two guards (field objects 19
// and 20 at her level, behind her) and, on the player side, brings pet Kai (41) into
// the player's pet list when the pairing allows it.
#include "obj/pet/ui/pet.h"

namespace vesk::obj::pet::ui::type {

class pet_irene : public pet {
 public:
  static constexpr int GAME_OBJ_GUARD = 19;
  static constexpr int GAME_OBJ_LANCE_GUARD = 20;
  static constexpr int ABILITY_GUARD_ATTACK = 87;
  static constexpr int ABILITY_GUARD_DEFENCE = 294;
  static constexpr double GUARD_GAP_X = 100;
  static constexpr double GUARD_GAP_Y = 20;

  using pet::pet;
  bool reset() override;

 private:
  bool make_guards();
  bool make_kai();
};

}  // namespace vesk::obj::pet::ui::type
