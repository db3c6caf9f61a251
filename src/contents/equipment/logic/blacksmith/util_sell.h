#pragma once
// Sale of owned equipment for gold: the price follows the gold income of the current normal
// stage times a factor of the grade. One item by inventory index or a list; every item sold
// is taken off every loadout and pet first. Owned by the blacksmith facade; keeps no state.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_records.h"

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::logic::blacksmith {

class util_sell {
 public:
  using item_list = std::vector<std::shared_ptr<info::equipment_info>>;

  // The gold one item of a grade earns now: the current normal stage's gold income times
  // 1 (D), 5 (C), 10 (B), 20 (A, SET) or 1 (any other grade).
  static double get_price(int32_t in_grade);
  // Whether the forge sells the item: present, unlocked, with its record, not unique.
  static bool is_enable(const info::equipment_info* in_item);
  // The item's name with its level (from 1) in an HTML font tag of its grade colour.
  static std::string coloured_name(const info::equipment_info& in_item);

  // None for no item, a locked one, one without its records or a unique one; otherwise
  // the item comes off its wearers, is sold and the gold is shown in a toast.
  std::optional<sell_result_data> sell(int32_t in_inventory_index) const;
  // None for an empty list; items the forge does not sell are skipped.
  std::optional<sell_result_data> sell_using_vec(const item_list& in_items) const;
  bool show_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const;

  // What the equipment and ring pet sales share: the toast of the gold a sale earned
  // (none for no result, which it passes on), and the confirmation of selling one item
  // (its coloured name and price) that runs in_callback.
  static std::optional<sell_result_data> notice_gold(std::optional<sell_result_data> in_result);
  static bool show_confirm(const std::string& in_coloured_name, double in_price, std::function<void()> in_callback);
};

}  // namespace vesk::contents::equipment::logic::blacksmith
