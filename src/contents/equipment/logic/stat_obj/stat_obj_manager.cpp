/*
 * Answers whether the inventory is full and applies the reinforcement bonus to stats. The counts
 * are asked of equipment_info_manager on each call, so nothing here can go stale.
 * check_inventory_max joins the test and the popup, and the bonus itself is worked out by the
 * util_reinforcement member.
 */
#include "contents/equipment/logic/stat_obj/stat_obj_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::equipment::logic::stat_obj {

using common_lib::popup::popup_enums;

// Built on the first call and shared from then on; the private constructor leaves this as the way
// to get one.
stat_obj_manager& stat_obj_manager::getInstance() {
  static stat_obj_manager instance;
  return instance;
}

// The return value tells only whether the inventory is full; whether the popup could be shown is
// dropped.
bool stat_obj_manager::check_inventory_max(bool in_is_show_popup) const {
  if (!is_inventory_max()) return false;
  if (in_is_show_popup) (void)show_inventory_max_popup();
  return true;
}

bool stat_obj_manager::show_inventory_max_popup() const {
  using ui::popup::gpu::common_popup_btn_data;
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  // Yes leads to the heroine management popup, whose inventory sells and breaks down in
  // bulk; no, the back key and a tap outside only close the question.
  return popups.show_common_popup(
      "", vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::INVENTORY_FULL),
      {common_popup_btn_data{common_popup_btn_data::INDEX_YES,
                             [] {
                               // Runs later, when the button is pressed, so it fetches the manager
                               // itself and captures nothing. The pick shop and reward box popups
                               // are hidden before the management popup opens.
                               auto& shown = ui::popup::gpu::popup_manager::getInstance();
                               shown.hide(popup_enums::POPUP_PICK_SHOP);
                               shown.hide(popup_enums::POPUP_REWARD_BOX_INVEN);
                               (void)shown.show(popup_enums::POPUP_HERO_MANAGE);
                             },
                             ""},
       common_popup_btn_data{common_popup_btn_data::INDEX_NO, nullptr, ""}});
}

// Counts and limit both come from the equipment inventory. is_inventory_max compares with >=, so
// 100 of 100 is full, and so is a count that has gone over the limit.
int32_t stat_obj_manager::inventory_obj_count() const {
  return info::equipment_info_manager::getInstance().total_size();
}

int32_t stat_obj_manager::inventory_max_count() const {
  return info::equipment_info_manager::getInstance().max_count();
}

std::optional<std::vector<obj::unit::stat::stat_data>> stat_obj_manager::get_stat_include_reinforcement_vec(
    const std::vector<obj::unit::stat::stat_data>* in_stats, int32_t in_lv) const {
  // Only the upper end of the level is tested here. The single-value method in the header has no
  // such test and passes its level straight on.
  if (!in_stats || in_stats->empty() || in_lv > equipment_enum::MAX_REINFORCEMENNT_LV) return std::nullopt;
  std::vector<obj::unit::stat::stat_data> out;
  // Keeps ids, order and length, so position n in the result matches position n in the source,
  // whose values stay untouched.
  for (const auto& stat : *in_stats)
    out.emplace_back(stat.index(),
                     reinforcement_.get_stat_value_include_reinforcement(stat.index(), stat.value(), in_lv));
  return out;
}

}  // namespace vesk::contents::equipment::logic::stat_obj
