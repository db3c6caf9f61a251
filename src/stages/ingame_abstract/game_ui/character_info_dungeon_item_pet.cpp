#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_pet.h"

#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/pet_manager.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<character_info_dungeon_item_pet> character_info_dungeon_item_pet::create(
    int in_pet_index, std::weak_ptr<character_info_abstract> in_owner) {
  auto item = platform::make_node<character_info_dungeon_item_pet>(in_pet_index, std::move(in_owner));
  item->construct();
  return item;
}

character_info_dungeon_item_pet::character_info_dungeon_item_pet(int in_pet_index,
                                                                 std::weak_ptr<character_info_abstract> in_owner)
    : character_info_dungeon_item(UNIT_TYPE_PET, in_pet_index, std::move(in_owner)), part_(in_pet_index) {}

void character_info_dungeon_item_pet::init() {
  character_info_dungeon_item::init();
  part_.init_overlay(*this);
  refresh_img_dark_layer();
}

void character_info_dungeon_item_pet::init_star() { part_.init_star(*this); }

bool character_info_dungeon_item_pet::set_info() {
  if (!part_.set_info()) return false;
  set_pic(get_profile_tex(obj::pet::logic::pet_manager::getInstance().get_pic_tex(unit_index_)));
  set_lv();
  return true;
}

bool character_info_dungeon_item_pet::reset() {
  part_.forget_pet();
  set_revival();
  return true;
}

bool character_info_dungeon_item_pet::set_lv() {
  const auto* record = part_.info();
  return record && set_lv_internal(record->level(), record->reinforcement_lv());
}

void character_info_dungeon_item_pet::on_click() {
  if (mode() == character_info_abstract::MODE_SKILL) part_.use_skill(false);
}

bool character_info_dungeon_item_pet::set_skill_remain_time(double in_remain, bool in_is_using_skill) {
  return part_.set_skill_remain_time(*this, in_remain, in_is_using_skill);
}

bool character_info_dungeon_item_pet::set_dead() { return part_.set_dead(*this); }

bool character_info_dungeon_item_pet::set_revival() { return part_.set_revival(*this); }

void character_info_dungeon_item_pet::dispose() {
  part_.dispose();
  character_info_dungeon_item::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
