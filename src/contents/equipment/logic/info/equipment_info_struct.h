#pragma once
// One type bucket of the inventory: the owned items of one equipment type by inventory
// index, in insertion order. Owned by equipment_info_manager.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::contents::equipment::logic::info {

class equipment_info;

class equipment_info_struct {
 public:
  explicit equipment_info_struct(int32_t in_type) : type_(in_type) {}

  // Inventory index (decimal text) -> item record, in insertion order.
  nlohmann::json save() const;
  // False, and the bucket unchanged, for no object. Otherwise the bucket is emptied and
  // every record under a key that is a non-negative whole number is filed under its own
  // "in_i" (a negative one is dropped, a repeated one replaces the first); keys are taken
  // in numeric order. False when a record's fields are of the wrong kinds.
  bool load(const nlohmann::json* in_obj);
  // Stores under the item's own inventory index.
  bool push_item(std::shared_ptr<equipment_info> in_item);
  bool remove_item(int32_t in_inventory_index);
  std::shared_ptr<equipment_info> get_info_using_inventory_index(int32_t in_inventory_index) const;
  // The first match in insertion order; none for a negative argument.
  std::shared_ptr<equipment_info> get_info_using_equipment_index(int32_t in_equipment_index) const;
  std::shared_ptr<equipment_info> get_info_using_equipment_base_index(int32_t in_base_index) const;
  // Whether that very object is in the bucket.
  bool is_exist_item(const equipment_info* in_item) const;
  // Appends the bucket's inventory indexes; false for an empty bucket.
  bool push_inventory_idx(std::vector<int32_t>& io_list) const;
  // Runs every item's load-time repair; true when one changed.
  bool check_exception();
  void reset();

  int32_t type() const { return type_; }
  int32_t size() const { return items_.size(); }
  const std::vector<int32_t>& index_vec() const { return items_.index_vec(); }

 private:
  int32_t type_;
  common_lib::data::data_struct items_;
};

}  // namespace vesk::contents::equipment::logic::info
