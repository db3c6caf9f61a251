#pragma once
// A pet's slot on the dungeon character bar: picture, stars, transcendence badge,
// reinforcement level and the skill overlay (shown for the slot's whole life); grey
// while the pet is dead; a tap under manual control fires the pet's skill.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_dungeon_item.h"
#include "stages/ingame_abstract/game_ui/character_info_pet_part.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_dungeon_item_pet : public character_info_dungeon_item {
 public:
  static std::shared_ptr<character_info_dungeon_item_pet> create(int in_pet_index,
                                                                 std::weak_ptr<character_info_abstract> in_owner);

  // Forgets the pet unit and counts the pet alive; no cost refresh. True.
  bool reset() override;
  bool set_lv() override;
  bool set_skill_remain_time(double in_remain, bool in_is_using_skill) override;
  bool set_dead() override;
  bool set_revival() override;
  const character_info_pet_part& part() const { return part_; }

  void dispose() override;

 protected:
  character_info_dungeon_item_pet(int in_pet_index, std::weak_ptr<character_info_abstract> in_owner);
  void init() override;
  void init_star() override;
  bool set_info() override;
  void on_click() override;

 private:
  character_info_pet_part part_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
