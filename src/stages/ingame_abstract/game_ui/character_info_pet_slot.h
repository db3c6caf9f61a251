#pragma once
// A pet's slot on a character bar (Base: the normal or the dungeon bar's item): the
// pet's picture, stars, transcendence badge, level and skill overlay through its
// character_info_pet_part; grey while the pet is dead. Each bar's kind adds what only
// that bar does (taps, levelling, locks).
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_pet_part.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_abstract;

template <class Base>
class character_info_pet_slot : public Base {
 public:
  bool set_lv() override;
  bool set_skill_remain_time(double in_remain, bool in_is_using_skill) override;
  bool set_dead() override;
  bool set_revival() override;
  const character_info_pet_part& part() const { return part_; }

  void dispose() override;

 protected:
  character_info_pet_slot(int in_pet_index, std::weak_ptr<character_info_abstract> in_owner);
  // The bar item's parts, then the skill overlay and the dark layer over the picture.
  void init() override;
  void init_star() override;
  // False without the pet's record; else its picture and level.
  bool set_info() override;

  character_info_pet_part part_;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
