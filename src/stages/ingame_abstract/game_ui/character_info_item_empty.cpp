/*
 * Fills a free place in the party bar: construct() runs init, which makes the background and
 * picture nodes, and then set_info, which puts the pet manager's empty picture into them.
 */
#include "stages/ingame_abstract/game_ui/character_info_item_empty.h"

#include "obj/pet/logic/pet_manager.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<character_info_item_empty> character_info_item_empty::create(
    std::weak_ptr<character_info_abstract> in_owner) {
  auto item = platform::make_node<character_info_item_empty>(std::move(in_owner));
  item->construct();
  return item;
}

character_info_item_empty::character_info_item_empty(std::weak_ptr<character_info_abstract> in_owner)
    : character_info_item_abstract(UNIT_TYPE_EMPTY, -1, std::move(in_owner)) {}

void character_info_item_empty::init() {
  init_bg();
  init_pic();
}

bool character_info_item_empty::set_info() {
  return set_pic(obj::pet::logic::pet_manager::getInstance().get_pic_empty());
}

// The request is replaced by false, not dropped, so the base still applies its disabled state each
// time the bar asks for either one.
void character_info_item_empty::set_enabled(bool /*in_enabled*/) { character_info_item_abstract::set_enabled(false); }

}  // namespace vesk::stages::ingame_abstract::game_ui
