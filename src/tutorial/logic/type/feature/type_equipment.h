#pragma once
// Tutorial 13, in a main-dungeon battle once the player has been reborn: two premium
// weapon cards are given and the id recorded in the first step, before the player can
// act. The player draws two weapons with them from the pick shop's equipment tab (each
// draw gives the tutorial's weapon), then in hero management disassembles one and
// reinforces the other. A run cut short is never offered again; unused cards stay.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_equipment : public type_feature {
 public:
  // The card type given (premium weapon card) and how many.
  static constexpr int CARD_TYPE_WEAPON_PREMIUM = 3;
  static constexpr int CARD_COUNT = 2;
  // The equipment index every draw gives while the tutorial plays; the slots asked for.
  static constexpr int EQUIPMENT_INDEX_FOR_TUTO = 26;

  explicit type_equipment(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
