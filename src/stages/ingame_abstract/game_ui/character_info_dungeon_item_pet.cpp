/*
 * Fires the pet's skill on a tap and forgets the pet unit on a reset, both through the part_ of
 * the pet slot template.
 */
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_pet.h"

#include "stages/ingame_abstract/game_ui/character_info_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<character_info_dungeon_item_pet> character_info_dungeon_item_pet::create(
    int in_pet_index, std::weak_ptr<character_info_abstract> in_owner) {
  auto item = platform::make_node<character_info_dungeon_item_pet>(in_pet_index, std::move(in_owner));
  item->construct();
  return item;
}

bool character_info_dungeon_item_pet::reset() {
  part_.forget_pet();
  set_revival();
  return true;
}

void character_info_dungeon_item_pet::on_click() {
  // In another mode, or with the bar gone (mode() is then -1), the tap does nothing.
  if (mode() == character_info_abstract::MODE_SKILL) part_.use_skill(false);
}

}  // namespace vesk::stages::ingame_abstract::game_ui
