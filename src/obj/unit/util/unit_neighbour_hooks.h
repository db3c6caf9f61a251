#pragma once
// Calls from the unit service, the unit infos and the automatic level-up into the
// services of the monster, skill, heroine, pet and mission subsystems. Each hook answers
// as if the neighbour had nothing to offer until its owner installs the real call;
// tests install fixtures. Process-wide; clear() restores the defaults.
// The monster records, pictures, materials and kill counts answer from the monster
// service, field objects from the game-object service, learned skills and skill
// records from the skill service. TODO: the heroine and pet (hero_info_manager,
// pet_info_manager, hero_manager, pet_manager), and mission
// (mission_info_manager) owners install their calls here and this stand-in goes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::unit {
class unit;
class unit_list;
namespace data {
class unit_local_data;
class unit_reserve_data;
}  // namespace data
}  // namespace vesk::obj::unit

namespace vesk::obj::unit::util {

class unit_level_up_data;

class unit_neighbour_hooks {
 public:
  // What the automatic level-up reads of an owned heroine or pet record.
  struct level_record {
    int level = 1;
    int lv_max = 1;
    int star = 3;
    bool is_level_up_lock = false;
  };

  static unit_neighbour_hooks& getInstance();

  // The table record of a unit kind from its service (hero_manager.get_data,
  // pet_manager, monster_manager, game_obj_manager, monster_big(_obj)_manager,
  // animal_manager); null without one. Tests install fixture rows.
  std::function<const data::unit_local_data*(int in_unit_type, int in_unit_index)> unit_local_data;
  // The portrait paths of the kind's service; "" without a record.
  std::function<std::string(int in_unit_type, int in_unit_index)> pic_big;
  std::function<std::string(int in_unit_type, int in_unit_index)> pic;
  // pet_manager.get_data(index).type; empty without a record.
  std::function<std::optional<int>(int in_pet_index)> pet_type;
  // The boss-material index of a monster or big-boss record; -1 without one.
  std::function<int(int in_unit_type, int in_unit_index)> material_index;
  // monster_info_manager.add_count(index, count, need_save): the kill count of a
  // monster kind for the whole game and the current stage.
  std::function<bool(int in_index, int in_count, bool in_need_save)> monster_add_count;

  // skill_info_manager.get_info(index) != null: the skill is learned.
  std::function<bool(int in_skill_index)> is_skill_learned;
  // The skill record's use type (0 active); empty when the skill has no record.
  std::function<std::optional<int>(int in_skill_index)> skill_use_type;

  // hero_info_manager.info and pet_info_manager.get_item(index): empty without a record.
  std::function<std::optional<level_record>()> hero_record;
  std::function<std::optional<level_record>(int in_pet_index)> pet_record;
  // pet_manager.get_party_data_vec(dungeon): pet index per slot, -1 for an empty slot.
  std::function<std::vector<int>(int in_dungeon_index)> party_data_vec;
  // hero_manager.level_up_auto and pet_manager.level_up_auto.
  std::function<bool(const unit_level_up_data& in_data)> hero_level_up_auto;
  std::function<bool(const unit_level_up_data& in_data)> pet_level_up_auto;
  // hero_manager.save, pet_info_manager.save, mission_info_manager.save.
  std::function<void()> hero_save;
  std::function<void()> pet_save;
  std::function<void()> mission_save;

  // The enemy side's lists and units: the list of a unit type (2 enemy_monster_list,
  // 3 game_obj_list; TODO: 1 enemy_pet_list; default a plain unit_list), a list's make_reserved_item, the heroine of a
  // PvP reserve entry, and a big boss (monster_big kinds 0 to 3) with its parts and its disposal mark.
  std::function<std::shared_ptr<unit_list>(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_layer_sky,
      std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team, int in_default_id)>
      make_enemy_list;
  std::function<bool(unit_list& in_list, const data::unit_reserve_data& in_entry)> make_reserved_item;
  std::function<std::shared_ptr<unit>(const data::unit_reserve_data& in_entry, int in_team)> make_hero;
  std::function<std::shared_ptr<unit>(const data::unit_reserve_data& in_entry)> make_monster_big;
  std::function<std::vector<std::shared_ptr<unit>>(const unit& in_monster_big)> monster_big_items;
  std::function<bool(const unit& in_monster_big)> monster_big_need_dispose;
  std::function<bool(unit& in_monster_big)> monster_big_add_child;

  void clear();

 private:
  unit_neighbour_hooks();
};

}  // namespace vesk::obj::unit::util
