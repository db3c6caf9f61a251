/*
 * Supplies the base bar's two slot hooks, and hands each new slot only a weak reference to the
 * bar, so that bar and slots do not keep each other alive.
 */
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"

#include "common_lib/stage/stage_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_hero.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_pet.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<character_info_dungeon> character_info_dungeon::create() {
  auto bar = platform::make_node<character_info_dungeon>();
  bar->construct();
  // After construct(), so that the slots already exist when the mode is passed on to them.
  bar->set_mode(MODE_SKILL);
  return bar;
}

bool character_info_dungeon::init_item_hero() {
  const auto stage = common_lib::stage::stage_manager::getInstance().current_stage_id();
  // Without a heroine on this stage no slot is added.
  if (!common_lib::stage::stage_manager::is_dungeon_hero_use(static_cast<int>(stage))) return false;
  return init_item_vec_internal(character_info_dungeon_item_hero::create(weak_self()), 0, 0);
}

character_info_dungeon::item_ptr character_info_dungeon::make_item_pet_exist(int in_pet_index) {
  if (in_pet_index < 0) return nullptr;
  return character_info_dungeon_item_pet::create(in_pet_index, weak_self());
}

}  // namespace vesk::stages::ingame_abstract::game_ui
