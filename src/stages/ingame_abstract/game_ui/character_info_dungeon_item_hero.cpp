/*
 * Fills the heroine's dungeon slot from her record, with has_info_ deciding whether set_lv() may
 * read that record.
 */
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_hero.h"

#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<character_info_dungeon_item_hero> character_info_dungeon_item_hero::create(
    std::weak_ptr<character_info_abstract> in_owner) {
  auto item = platform::make_node<character_info_dungeon_item_hero>(std::move(in_owner));
  item->construct();
  return item;
}

character_info_dungeon_item_hero::character_info_dungeon_item_hero(std::weak_ptr<character_info_abstract> in_owner)
    : character_info_dungeon_item(UNIT_TYPE_HERO, 0, std::move(in_owner)) {}

bool character_info_dungeon_item_hero::set_info() {
  // The record is looked up by set_lv, which set_info_hero runs.
  has_info_ = true;
  // False while her local data or her record is absent; has_info_ then drops back, and later
  // set_lv() calls leave the label alone.
  has_info_ = set_info_hero();
  return has_info_;
}

bool character_info_dungeon_item_hero::set_lv() {
  const auto* record = has_info_ ? obj::hero::logic::info::hero_info_manager::getInstance().info() : nullptr;
  // Also false for a reinforcement level below 1, as the label text is then empty; set_info_hero()
  // does not count that as a failure.
  return record && set_lv_internal(record->level(), record->reinforcement_lv());
}

void character_info_dungeon_item_hero::dispose() {
  has_info_ = false;
  character_info_dungeon_item::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
