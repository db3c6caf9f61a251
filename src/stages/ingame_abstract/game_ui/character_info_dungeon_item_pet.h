#pragma once
// A pet's slot on the dungeon character bar: picture, stars, transcendence badge,
// reinforcement level and the skill overlay (shown for the slot's whole life); grey
// while the pet is dead; a tap under manual control fires the pet's skill.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_dungeon_item.h"
#include "stages/ingame_abstract/game_ui/character_info_pet_slot.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_dungeon_item_pet : public character_info_pet_slot<character_info_dungeon_item> {
 public:
  static std::shared_ptr<character_info_dungeon_item_pet> create(int in_pet_index,
                                                                 std::weak_ptr<character_info_abstract> in_owner);

  // Forgets the pet unit and counts the pet alive; no cost refresh. True.
  bool reset() override;

 protected:
  using character_info_pet_slot::character_info_pet_slot;
  void on_click() override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
