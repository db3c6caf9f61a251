#include "obj/unit/util/unit_neighbour_hooks.h"

#include "contents/skill/logic/data/skill_data.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/info/monster_info_manager.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/enemy_monster_list.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/enemy_pet_list.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::unit::util {

unit_neighbour_hooks& unit_neighbour_hooks::getInstance() {
  static unit_neighbour_hooks instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

unit_neighbour_hooks::unit_neighbour_hooks() { clear(); }

void unit_neighbour_hooks::clear() {
  // Monsters (unit type 2) answer from the monster service; the other kinds join here.
  unit_local_data = [](int in_unit_type, int in_unit_index) -> const data::unit_local_data* {
    if (in_unit_type == 2) return monster::logic::util::monster_manager::getInstance().get_data(in_unit_index).get();
    if (in_unit_type == 1) return pet::logic::pet_manager::getInstance().get_data(in_unit_index).get();
    return nullptr;
  };
  pic_big = [](int in_unit_type, int in_unit_index) {
    return in_unit_type == 2 ? monster::logic::util::monster_manager::getInstance().get_pic_big(in_unit_index)
                             : std::string();
  };
  pic = [](int in_unit_type, int in_unit_index) {
    return in_unit_type == 2 ? monster::logic::util::monster_manager::getInstance().get_pic(in_unit_index)
                             : std::string();
  };
  pet_type = [](int in_unit_index) {
    const auto row = pet::logic::pet_manager::getInstance().get_data(in_unit_index);
    return row ? std::optional<int>(row->type()) : std::optional<int>{};
  };
  material_index = [](int in_unit_type, int in_unit_index) {
    if (in_unit_type != 2) return -1;
    auto record = monster::logic::util::monster_manager::getInstance().get_data(in_unit_index);
    return record ? record->material_index() : -1;
  };
  game_obj_file_name = [](int) { return std::string(); };
  game_obj_is_pet = [](int) { return false; };
  make_enemy_list = [](int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
                       std::shared_ptr<platform::display_object_container> in_ground, int in_team,
                       int in_default_id) -> std::shared_ptr<unit_list> {
    if (in_unit_type == 2)
      return std::make_shared<monster::ui::enemy_monster_list>(std::move(in_sky), std::move(in_ground));
    if (in_unit_type == 1) return std::make_shared<pet::ui::enemy_pet_list>(std::move(in_sky), std::move(in_ground));
    return std::make_shared<unit_list>(std::move(in_sky), std::move(in_ground), in_team, in_default_id);
  };
  make_reserved_item = [](unit_list& in_list, const data::unit_reserve_data& in_entry) {
    if (auto* pets = dynamic_cast<pet::ui::enemy_pet_list*>(&in_list)) return pets->make_reserved_item(&in_entry);
    auto* monsters = dynamic_cast<monster::ui::enemy_monster_list*>(&in_list);
    return monsters && monsters->make_reserved_item(in_entry);
  };
  make_hero = [](const data::unit_reserve_data&, int) { return std::shared_ptr<unit>{}; };
  make_monster_big = [](const data::unit_reserve_data&) { return std::shared_ptr<unit>{}; };
  monster_big_items = [](const unit&) { return std::vector<std::shared_ptr<unit>>{}; };
  monster_big_need_dispose = [](const unit&) { return false; };
  monster_big_add_child = [](unit&) { return false; };
  monster_add_count = [](int in_index, int in_count, bool in_need_save) {
    return monster::logic::info::monster_info_manager::getInstance().add_count(in_index, in_count, in_need_save);
  };
  is_obstacle_obj = [](int in_index) { return in_index == 9; };
  is_skill_learned = [](int in_skill_index) {
    return contents::skill::logic::info::skill_info_manager::getInstance().get_info(in_skill_index) != nullptr;
  };
  skill_use_type = [](int in_skill_index) {
    const auto row = contents::skill::logic::skill_manager::getInstance().get_data(in_skill_index);
    return row ? std::optional<int>(row->use_type()) : std::optional<int>{};
  };
  hero_record = [] {
    const auto* info = hero::logic::info::hero_info_manager::getInstance().info();
    if (!info) return std::optional<level_record>{};
    return std::optional<level_record>{level_record{
        info->level(), info->lv_max(), hero::logic::hero_manager::STAR_FOR_LEVEL_UP_COST, info->is_level_up_lock()}};
  };
  pet_record = [](int in_pet_index) {
    const auto* info = pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
    if (!info) return std::optional<level_record>{};
    return std::optional<level_record>{
        level_record{info->level(), info->lv_max(), info->star(), info->is_level_up_lock()}};
  };
  party_data_vec = [](int) { return std::vector<int>{}; };
  hero_level_up_auto = [](const unit_level_up_data& in_data) {
    return hero::logic::hero_manager::getInstance().level_up_auto(&in_data);
  };
  pet_level_up_auto = [](const unit_level_up_data&) { return false; };
  hero_save = [] { hero::logic::hero_manager::getInstance().save(); };
  pet_save = [] { pet::logic::info::pet_info_manager::getInstance().save(); };
  mission_save = [] {};
}

}  // namespace vesk::obj::unit::util
