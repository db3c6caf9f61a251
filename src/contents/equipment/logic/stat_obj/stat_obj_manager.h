#pragma once
// The stat item service beside the equipment inventory: whether the inventory is full
// (with the inventory-full popup) and stat lists with the reinforcement bonus.
// Process-wide, without state of its own.
#include <cstdint>
#include <optional>
#include <vector>

#include "contents/equipment/logic/stat_obj/util/util_reinforcement.h"
#include "obj/unit/stat/stat_data.h"

namespace vesk::contents::equipment::logic::stat_obj {

class stat_obj_manager {
 public:
  static stat_obj_manager& getInstance();

  // True when the inventory is full, after showing the popup when asked.
  bool check_inventory_max(bool in_is_show_popup) const;
  // The message popup INVENTORY_FULL: yes leads to the heroine management window, whose
  // inventory offers bulk sale and disassembly; no only closes.
  bool show_inventory_max_popup() const;

  int32_t inventory_obj_count() const;
  int32_t inventory_max_count() const;
  bool is_inventory_max() const { return inventory_obj_count() >= inventory_max_count(); }

  // A new list with the bonus; none for no or an empty list or a level above 30.
  std::optional<std::vector<obj::unit::stat::stat_data>> get_stat_include_reinforcement_vec(
      const std::vector<obj::unit::stat::stat_data>* in_stats, int32_t in_lv) const;
  double get_stat_value_include_reinforcement(int32_t in_stat_id, double in_value, int32_t in_lv) const {
    return reinforcement_.get_stat_value_include_reinforcement(in_stat_id, in_value, in_lv);
  }

 private:
  stat_obj_manager() = default;
  util::util_reinforcement reinforcement_;
};

}  // namespace vesk::contents::equipment::logic::stat_obj
