#include "logic/save_data/info/save_obj_info_manager.h"

#include "common_lib/save_data/save_data_abstract.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "logic/ad/data/save_data.h"
#include "logic/game/save_data.h"
#include "logic/save_data/raw_save_data.h"
#include "logic/user/save_data.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/data/save_data_shop.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/monster/logic/data/save_data.h"
#include "obj/pet/logic/data/save_data.h"
#include "obj/pet/logic/data/save_fix_free_data.h"
#include "obj/pet/logic/data/save_free_data.h"
#include "obj/pet/logic/data/save_party_data.h"

namespace vesk::logic::save_data::info {

save_obj_info_manager& save_obj_info_manager::getInstance() {
  static save_obj_info_manager instance;
  return instance;
}

save_obj_info_manager::save_obj_info_manager() {
  items_.reserve(GROUP_COUNT);
  // Registry order: key, group, takes a PvP opponent's copy. The stand-ins keep their
  // records as loaded until the owning feature's own group replaces them.
  items_.emplace_back("user", &user::save_data::getInstance(), false);
  items_.emplace_back("game", &game::save_data::getInstance(), false);
  items_.emplace_back("dungeon", &contents::dungeon::logic::data::save_data::getInstance(), true);
  items_.emplace_back("dungeon_story_cooltime", &raw_save_data::get("dsc_d", {"i"}, false), false);
  items_.emplace_back("equip_ring", &raw_save_data::get("equipment_ring_data", {"i"}, true), true);
  items_.emplace_back("equip_armor", &raw_save_data::get("equipment_armor_data", {"i"}, true), true);
  items_.emplace_back("equip_shield", &raw_save_data::get("equipment_shield_data", {"i"}, true), true);
  items_.emplace_back("equip_weapon", &raw_save_data::get("equipment_weapon_data", {"i"}, true), true);
  items_.emplace_back("equip_card", &raw_save_data::get("equipment_card_data", {"c_i"}, false), false);
  items_.emplace_back("equip_fix_grade", &raw_save_data::get("equipment_fix_data", {"i"}, false), false);
  items_.emplace_back("equip_etc", &raw_save_data::get("equipment_etc_data", {"m_c"}, false), false);
  items_.emplace_back("equip_deck", &raw_save_data::get("equipment_deck_data", {"i"}, false), false);
  items_.emplace_back("rebirth", &raw_save_data::get("rebirth_data", {"i"}, false), false);
  items_.emplace_back("hero", &obj::hero::logic::data::save_data::getInstance(), true);
  items_.emplace_back("equip_set", &raw_save_data::get("equip_s_d", {"i", "e_i"}, true), true);
  items_.emplace_back("skill", &contents::skill::logic::data::save_data::getInstance(), true);
  items_.emplace_back("skill_etc", &contents::skill::logic::data::save_data_etc::getInstance(), false);
  items_.emplace_back("skill_set", &contents::skill::logic::data::save_data_set::getInstance(), true);
  items_.emplace_back("pet_v2", &obj::pet::logic::data::save_data::getInstance(), true);
  items_.emplace_back("pet_free", &obj::pet::logic::data::save_free_data::getInstance(), false);
  items_.emplace_back("pet_party", &obj::pet::logic::data::save_party_data::getInstance(), false);
  items_.emplace_back("pet_deck", &raw_save_data::get("pet_deck_data", {"i"}, true), true);
  items_.emplace_back("pet_fix_free", &obj::pet::logic::data::save_fix_free_data::getInstance(), false);
  items_.emplace_back("tuto", &raw_save_data::get("tutorial_data", {"i"}, false), false);
  items_.emplace_back("story", &raw_save_data::get("story_data", {"i"}, false), false);
  items_.emplace_back("reward", &raw_save_data::get("reward_box_data", {"i"}, false), false);
  items_.emplace_back("reward_box", &raw_save_data::get("reward_box_etc_data", {"m_c"}, false), false);
  items_.emplace_back("daily_m", &raw_save_data::get("daily_mission_data", {"i"}, false), false);
  items_.emplace_back("mission", &raw_save_data::get("ach_data", {"i"}, false), false);
  items_.emplace_back("ingredient", &raw_save_data::get("ingredient_data", {"i"}, false), false);
  items_.emplace_back("artifact", &raw_save_data::get("artifact_data", {"i"}, true), true);
  items_.emplace_back("monster", &obj::monster::logic::data::save_data::getInstance(), false);
  items_.emplace_back("material", &raw_save_data::get("material_data", {"i"}, false), false);
  items_.emplace_back("buff_doll", &raw_save_data::get("buff_doll_data", {"i"}, false), false);
  items_.emplace_back("ad", &ad::data::save_data::getInstance(), false);
  items_.emplace_back("berry", &raw_save_data::get("berry_data", {"i"}, false), false);
  items_.emplace_back("ring_pet", &raw_save_data::get("ring_pet_data", {"i"}, true), true);
  items_.emplace_back("ring_pet_fix_grade", &raw_save_data::get("ring_pet_fix_data", {"i"}, false), false);
  items_.emplace_back("ring_pet_etc", &raw_save_data::get("ring_pet_etc_data", {"m_c"}, false), false);
  items_.emplace_back("ring_pet_card", &raw_save_data::get("ring_pet_card_data", {"c_i"}, false), false);
  items_.emplace_back("ring_pet_m", &raw_save_data::get("ring_pet_m", {"i"}, false), false);
  items_.emplace_back("styling", &raw_save_data::get("styling_data", {"i"}, false), false);
  items_.emplace_back("animal", &obj::animal::logic::data::save_data::getInstance(), true);
  items_.emplace_back("animal_shop", &obj::animal::logic::data::save_data_shop::getInstance(), false);
  items_.emplace_back("soul_stone", &raw_save_data::get("bol_s", {"i"}, false), false);
  items_.emplace_back("dungeon_b", &raw_save_data::get("du_b_d", {"i"}, false), false);
  items_.emplace_back("dungeon_ta", &raw_save_data::get("du_ta", {"i"}, false), false);
  items_.emplace_back("equip_album", &raw_save_data::get("equipment_album_data", {"i"}, true), true);
  items_.emplace_back("pvp_shop", &raw_save_data::get("pvp_shop", {"i"}, false), false);
}

const save_obj_info* save_obj_info_manager::get_item(const std::string& in_key) const {
  if (in_key.empty()) return nullptr;
  for (const auto& item : items_)
    if (item.key() == in_key) return &item;
  return nullptr;
}

const save_obj_info* save_obj_info_manager::get_item_using_index(std::size_t in_index) const {
  return in_index < items_.size() ? &items_[in_index] : nullptr;
}

std::vector<std::string> save_obj_info_manager::unreadable_keys() const {
  std::vector<std::string> out;
  for (const auto& item : items_)
    if (item.instance() && item.instance()->is_unreadable()) out.push_back(item.key());
  return out;
}

void save_obj_info_manager::clear_unreadable_all() {
  for (const auto& item : items_)
    if (item.instance()) item.instance()->clear_unreadable();
}

}  // namespace vesk::logic::save_data::info
