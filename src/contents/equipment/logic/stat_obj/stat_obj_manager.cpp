#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/services/popup_service.h"

namespace vesk::contents::equipment::logic::stat_obj {

using common_lib::popup::popup_enums;

stat_obj_manager& stat_obj_manager::getInstance() {
  static stat_obj_manager instance;
  return instance;
}

bool stat_obj_manager::check_inventory_max(bool in_is_show_popup) const {
  if (!is_inventory_max()) return false;
  if (in_is_show_popup) (void)show_inventory_max_popup();
  return true;
}

bool stat_obj_manager::show_inventory_max_popup() const {
  return vesk::logic::services::popups().show_popup(popup_enums::POPUP_COMMON, "INVENTORY_FULL", "", [] {
    auto& popups = vesk::logic::services::popups();
    popups.hide(popup_enums::POPUP_PICK_SHOP);
    popups.hide(popup_enums::POPUP_REWARD_BOX_INVEN);
    (void)popups.show(popup_enums::POPUP_HERO_MANAGE, nlohmann::json());
  });
}

int32_t stat_obj_manager::inventory_obj_count() const {
  return info::equipment_info_manager::getInstance().total_size();
}

int32_t stat_obj_manager::inventory_max_count() const {
  return info::equipment_info_manager::getInstance().max_count();
}

std::optional<std::vector<obj::unit::stat::stat_data>> stat_obj_manager::get_stat_include_reinforcement_vec(
    const std::vector<obj::unit::stat::stat_data>* in_stats, int32_t in_lv) const {
  if (!in_stats || in_stats->empty() || in_lv > equipment_enum::MAX_REINFORCEMENNT_LV) return std::nullopt;
  std::vector<obj::unit::stat::stat_data> out;
  for (const auto& stat : *in_stats)
    out.emplace_back(stat.index(),
                     reinforcement_.get_stat_value_include_reinforcement(stat.index(), stat.value(), in_lv));
  return out;
}

}  // namespace vesk::contents::equipment::logic::stat_obj
