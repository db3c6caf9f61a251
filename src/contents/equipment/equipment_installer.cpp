#include "contents/equipment/equipment_installer.h"

#include <memory>
#include <optional>
#include <vector>

#include "contents/equipment/logic/equipment_manager.h"
#include "logic/services/equipment_service.h"
#include "logic/services/registry.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::equipment {

namespace {

struct equipment : ::vesk::logic::services::equipment_service {
  static ::vesk::contents::equipment::logic::equipment_manager& manager() {
    return ::vesk::contents::equipment::logic::equipment_manager::getInstance();
  }
  std::shared_ptr<::vesk::platform::texture> get_pic_bg_tex() override { return manager().get_pic_bg_tex(); }
  std::shared_ptr<::vesk::platform::texture> get_pic_tex(int32_t in_base_index) override {
    return manager().get_pic_tex(in_base_index);
  }
  std::string get_symbol_armor_path(int32_t in_equipment_index) override {
    return manager().get_symbol_armor_path(in_equipment_index);
  }
  // TODO: equipment_manager.refresh_global_buff once the equipment sets exist.
  bool refresh_global_buff(bool, int32_t, bool) override { return false; }
  // TODO: the weapon companion of an equipment record ("e_s_i"), which the records do not read yet.
  int32_t get_equipment_sub_index(int32_t) override { return -1; }
  // TODO: equipment_set_info_manager.get_inventory_index (and _enemy).
  int32_t get_inventory_index(int32_t, int32_t, int32_t) override { return -1; }
  // TODO: equipment_info_manager.get_info_using_inventory_index with the base record's dress.
  int32_t get_dress_index_using_inventory_index(int32_t, int32_t) override { return -1; }
  // TODO: styling_manager.get_data of the styling room.
  int32_t get_styling_dress_index(int32_t) override { return -1; }
  // TODO: stat_obj_manager.inventory_obj_count and inventory_max_count.
  int32_t inventory_obj_count() override { return 0; }
  int32_t inventory_max_count() override { return 0; }
  // TODO: equipment_card_info_manager.is_exist of the equipment pick cards.
  bool is_exist_card() override { return false; }
  // TODO: the equipment pick cards send "refresh_free_count" from equipment_manager.
  ::vesk::platform::event_dispatcher& events() override { return events_; }
  // TODO: equipment_manager.get_item_set once the item set table is read.
  std::optional<item_set_record> get_item_set(int32_t) override { return std::nullopt; }
  // TODO: equipment_manager.get_data_vec_using_base_index once the equipment rows are listed by base.
  std::vector<int32_t> get_equipment_indexes_using_base_index(int32_t) override { return {}; }
  // TODO: equipment_manager.get_data and get_base_data once the equipment records exist.
  std::string get_equipment_name(int32_t) override { return {}; }
  int32_t get_base_index(int32_t) override { return -1; }
  // TODO: equipment_info_manager.get_info_using_equipment_index.
  bool has_item_of_equipment(int32_t) override { return false; }
  // TODO: stat_obj_manager.check_inventory_max.
  bool check_inventory_max(bool) override { return false; }
  // TODO: equipment_info_manager.can_add_item_using_data and add_item_using_data.
  bool can_add_item(int32_t) override { return false; }
  int32_t add_item_using_data(int32_t) override { return -1; }
  // TODO: reward_manager.show_detail_popup_equipment.
  bool show_detail_popup_equipment(int32_t, int32_t) override { return false; }

 private:
  ::vesk::platform::event_dispatcher events_;
};

}  // namespace

void equipment_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::equipment_service>(std::make_shared<equipment>());
}

}  // namespace vesk::contents::equipment
