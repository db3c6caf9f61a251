#pragma once
// Disassembly of owned equipment into ingredients: one item by inventory index or a list,
// each item yielding by its grade and one uniform draw. Every item broken down is taken off
// every loadout and pet first, so no worn slot keeps pointing at a freed inventory index.
// Owned by the blacksmith facade; keeps no state between calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_records.h"

namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::logic::blacksmith {

class util_disassemble {
 public:
  using item_list = std::vector<std::shared_ptr<info::equipment_info>>;

  // The (ingredient type, count) one item of a grade yields for the draw in_r in [0, 1);
  // none for a grade outside 0 to 4.
  static std::optional<std::pair<int32_t, int32_t>> yield(int32_t in_grade, double in_r);
  // Whether the forge breaks the item down: present, unlocked, with its record, not unique
  // and of a grade it prices.
  static bool is_enable(const info::equipment_info* in_item);

  // None for no item, a locked one, one without its records, a unique one or a grade
  // outside the table; otherwise the item comes off its wearers and is broken down.
  std::optional<disassemble_result_data> disassemble(int32_t in_inventory_index) const;
  // None for an empty list; items the forge does not break down are skipped.
  std::optional<disassemble_result_data> disassemble_using_vec(const item_list& in_items) const;
  // The confirmation with the item's coloured name; false and nothing shown for a negative
  // index, no callback, no item or no record.
  bool show_confirm_popup(int32_t in_inventory_index, std::function<void()> in_callback) const;
};

}  // namespace vesk::contents::equipment::logic::blacksmith
