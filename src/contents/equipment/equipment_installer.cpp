#include "contents/equipment/equipment_installer.h"

#include <memory>
#include <optional>
#include <vector>

#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/data/save_data_album.h"
#include "contents/equipment/logic/data/save_data_card.h"
#include "contents/equipment/logic/data/save_data_equipment.h"
#include "contents/equipment/logic/data/save_data_set.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/local_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/equipment_deck/save_data_deck.h"
#include "contents/equipment/logic/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_local_data.h"
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "obj/unit/info/equipment_stand_in.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::equipment {

namespace {

namespace eq = ::vesk::contents::equipment::logic;

constexpr int32_t TEAM_ENEMY = 2;

struct equipment : ::vesk::logic::services::equipment_service {
  static eq::equipment_manager& manager() { return eq::equipment_manager::getInstance(); }
  static eq::info::equipment_info_manager& inventory() { return eq::info::equipment_info_manager::getInstance(); }
  std::shared_ptr<::vesk::platform::texture> get_pic_bg_tex() override { return manager().get_pic_bg_tex(); }
  std::shared_ptr<::vesk::platform::texture> get_pic_tex(int32_t in_base_index) override {
    return manager().get_pic_tex(in_base_index);
  }
  std::string get_symbol_armor_path(int32_t in_equipment_index) override {
    return manager().get_symbol_armor_path(in_equipment_index);
  }
  bool refresh_global_buff(bool in_need_dispatch, int32_t in_dungeon_index, bool in_need_force) override {
    return manager().refresh_global_buff(in_need_dispatch, in_dungeon_index, in_need_force);
  }
  int32_t get_equipment_sub_index(int32_t in_equipment_index) override {
    const auto record = manager().get_data(in_equipment_index);
    return record ? record->equipment_sub_index() : -1;
  }
  int32_t get_inventory_index(int32_t in_set_index, int32_t in_part, int32_t in_team) override {
    auto& sets = eq::set_info::equipment_set_info_manager::getInstance();
    return in_team == TEAM_ENEMY ? sets.get_inventory_index_enemy(in_set_index, in_part)
                                 : sets.get_inventory_index(in_set_index, in_part);
  }
  int32_t get_dress_index_using_inventory_index(int32_t in_inventory_index, int32_t in_team) override {
    const auto item = in_team == TEAM_ENEMY ? inventory().get_info_enemy_using_inventory_index(in_inventory_index)
                                            : inventory().get_info_using_inventory_index(in_inventory_index);
    return item && item->base_data() ? item->base_data()->dress_index() : -1;
  }
  // TODO: styling_manager.get_data of the styling room.
  int32_t get_styling_dress_index(int32_t) override { return -1; }
  int32_t inventory_obj_count() override { return eq::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(); }
  int32_t inventory_max_count() override { return eq::stat_obj::stat_obj_manager::getInstance().inventory_max_count(); }
  bool is_exist_card() override { return eq::equipment_card::equipment_card_info_manager::getInstance().is_exist(); }
  ::vesk::platform::event_dispatcher& events() override { return manager(); }
  // TODO: equipment_manager.get_item_set once the item set table is read.
  std::optional<item_set_record> get_item_set(int32_t) override { return std::nullopt; }
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t in_base_index) override {
    std::vector<int32_t> out;
    for (const auto& row : manager().get_data_vec_using_base_index(in_base_index)) {
      if (row) out.push_back(row->index());
    }
    return out;
  }
  std::string get_equipment_name(int32_t in_equipment_index) override { return manager().get_name(in_equipment_index); }
  int32_t get_base_index(int32_t in_equipment_index) override {
    const auto row = manager().get_data(in_equipment_index);
    return row ? row->base_index() : -1;
  }
  bool has_item_of_equipment(int32_t in_equipment_index) override {
    return inventory().get_info_using_equipment_index(in_equipment_index) != nullptr;
  }
  bool check_inventory_max(bool in_is_show_popup) override {
    return ::vesk::contents::equipment::logic::stat_obj::stat_obj_manager::getInstance().check_inventory_max(
        in_is_show_popup);
  }
  // Whether the inventory would take a new item of the record (a second unique item is refused).
  bool can_add_item(int32_t in_equipment_index) override {
    const auto item = inventory().make_info(in_equipment_index);
    return item && item->data() && inventory().is_push_enable(*item);
  }
  int32_t add_item_using_data(int32_t in_equipment_index) override {
    return inventory().add_item_using_data_index(in_equipment_index, true, true);
  }
  // TODO: reward_manager.show_detail_popup_equipment.
  bool show_detail_popup_equipment(int32_t, int32_t) override { return false; }
};

// One table loader in the boot queue.
template <class L>
void join_table(const char* in_table) {
  auto& loader = L::getInstance();
  ::vesk::logic::game::boot_loader::getInstance().register_table_loader(in_table,
                                                                        {&loader, [&loader] { loader.load_data(); }});
}

}  // namespace

void equipment_installer::install() {
  auto& groups = ::vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("equip_ring", eq::data::save_data_ring::getInstance());
  groups.bind("equip_armor", eq::data::save_data_armor::getInstance());
  groups.bind("equip_shield", eq::data::save_data_shield::getInstance());
  groups.bind("equip_weapon", eq::data::save_data_weapon::getInstance());
  groups.bind("equip_card", eq::data::save_data_card::getInstance());
  groups.bind("equip_fix_grade", eq::data::save_data_fix_grade::getInstance());
  groups.bind("equip_etc", eq::data::save_data_etc::getInstance());
  groups.bind("equip_deck", eq::equipment_deck::save_data_deck::getInstance());
  groups.bind("equip_set", eq::data::save_data_set::getInstance());
  groups.bind("equip_album", eq::data::save_data_album::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("equipment", [] {
    eq::info::equipment_info_manager::getInstance().reset(true);
    eq::equipment_deck::equipment_deck_info_manager::getInstance().reset();
    eq::set_info::equipment_set_info_manager::getInstance().reset();
    eq::equipment_card::equipment_card_info_manager::getInstance().reset();
    eq::equipment_fix_grade_info::equipment_fix_grade_info_manager::getInstance().reset(true);
    eq::equipment_album_info::equipment_album_info_manager::getInstance().reset(true);
  });
  // The boot order: the pool and detail tables before the items, whose records the stat
  // range tables then fill.
  join_table<eq::equipment_ability_detail_data::local_data>("equipment_ability_detail");
  join_table<eq::equipment_ability_data::local_data>("equipment_ability");
  join_table<eq::base_data::local_data>("equipment_base");
  join_table<eq::data::local_data>("equipment");
  join_table<eq::stat_data::equipment_stat_local_data_weapon>("equipment_stat_weapon");
  join_table<eq::stat_data::equipment_stat_local_data_shield>("equipment_stat_shield");
  join_table<eq::stat_data::equipment_stat_local_data_ring>("equipment_stat_ring");
  join_table<eq::stat_data::equipment_stat_local_data_armor>("equipment_stat_armor");
  join_table<eq::set_data::local_data>("equipment_set");
  join_table<eq::deck_data::local_data>("equipment_deck");
  join_table<eq::equipment_album_data::local_data>("equipment_album");
  // What the unit slot holders read of an owned item.
  ::vesk::obj::unit::info::equipment_stand_in::getInstance().get_info =
      [](int in_inventory_index) -> std::optional<::vesk::obj::unit::info::equipment_stand_in::item> {
    const auto item =
        eq::info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
    if (!item) return std::nullopt;
    ::vesk::obj::unit::info::equipment_stand_in::item out;
    out.inventory_index = item->inventory_index();
    out.equipment_index = item->equipment_index();
    out.base_index = item->base_index();
    if (item->base_data()) out.base_type = item->base_data()->type();
    if (item->data()) out.equipment_unit_type = item->data()->unit_type();
    return out;
  };
  ::vesk::obj::unit::info::equipment_stand_in::getInstance().is_equipped =
      [](int in_inventory_index, bool in_check_all_hero, bool in_check_all_pet, int in_loadout) {
        return eq::equipment_manager::getInstance().is_equipped(in_inventory_index, in_check_all_hero, in_check_all_pet,
                                                                in_loadout);
      };
}

void equipment_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::equipment_service>(std::make_shared<equipment>());
}

}  // namespace vesk::contents::equipment
