/*
 * Maps item types to the parts they are worn on, draws a random record of a base, and guards owned
 * items. The lock and guard methods find the item by its inventory index and answer false when
 * there is none. The two guards open the refusal popup themselves, so a caller has just to stop on
 * false.
 */
#include "contents/equipment/logic/util/util_etc.h"

#include <cmath>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/services/popup_service.h"
#include "platform/core/clock.h"

namespace vesk::contents::equipment::logic::util {

using E = equipment_enum;

int32_t util_etc::convert_type_to_part(int32_t in_type) {
  switch (in_type) {
    case E::TYPE_WEAPON:
      return E::PART_WEAPON;
    case E::TYPE_SHIELD:
      return E::PART_SHIELD;
    // A ring can be worn on part 3 or 4, and this gives the first;
    // util_equip::get_equip_enable_part chooses between them.
    case E::TYPE_RING:
      return E::PART_RING;
    case E::TYPE_ARMOR:
      return E::PART_ARMOR;
    default:
      return -1;
  }
}

int32_t util_etc::convert_part_to_type(int32_t in_part) { return equipment_manager::convert_part_to_type(in_part); }

int32_t util_etc::get_random_equipment_index_using_base_index(int32_t in_base_index) const {
  if (in_base_index < 0) return -1;
  const auto records = equipment_manager::getInstance().get_data_vec_using_base_index(in_base_index);
  if (records.empty()) return -1;
  // Scales the draw to a position: with 4 records a draw of 0.6 gives 2.4, so position 2.
  auto pos = static_cast<size_t>(std::floor(platform::random() * static_cast<double>(records.size())));
  // Holds the position on the last record should the product reach the size.
  if (pos >= records.size()) pos = records.size() - 1;
  return records[pos] ? records[pos]->index() : -1;
}

bool util_etc::toggle_lock(int32_t in_inventory_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  return item && item->toggle_lock();
}

namespace {}  // namespace

bool util_etc::check_lock_for_action(int32_t in_inventory_index) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  if (!item->is_lock()) return true;
  (void)vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON,
                                                   "EQUIPMENT_UNLOCK_FIRST", "", nullptr);
  return false;
}

bool util_etc::check_unique_for_remove(int32_t in_inventory_index, bool in_is_sale) const {
  const auto item = info::equipment_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->data()) return false;
  // in_is_sale changes the text shown below, not the answer: a unique item is refused either way.
  if (!item->data()->is_unique()) return true;
  (void)vesk::logic::services::popups().show_popup(
      common_lib::popup::popup_enums::POPUP_COMMON,
      in_is_sale ? "EQUIPMENT_NOT_ENABLE_SELL" : "EQUIPMENT_NOT_ENABLE_DISASSEMBLE", "", nullptr);
  return false;
}

}  // namespace vesk::contents::equipment::logic::util
