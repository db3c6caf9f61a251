/*
 * Holds the items of one equipment type in a store keyed by inventory index and turns them to and
 * from JSON. Lookups by inventory index go straight to the store, while those by equipment or base
 * index walk index_vec() and stop at the first match. Loading builds its records aside and swaps
 * them in only once all have passed, so a refused group leaves the held items as they were.
 */
#include "contents/equipment/logic/info/equipment_info_struct.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/logic/util/util_index_key.h"

namespace vesk::contents::equipment::logic::info {

nlohmann::json equipment_info_struct::save() const {
  // An explicit object makes an empty bucket save as {} rather than null, which load would refuse.
  nlohmann::json out = nlohmann::json::object();
  for (int32_t index : items_.index_vec())
    if (auto item = items_.get<equipment_info>(index)) out[std::to_string(index)] = item->save();
  return out;
}

bool equipment_info_struct::load(const nlohmann::json* in_obj) {
  if (!in_obj) return false;
  if (!in_obj->is_object()) return false;
  // An item under a key that is no index, or with a negative inventory index, is no
  // record the game wrote: the whole group is refused (and kept aside) rather than
  // saved and uploaded without it.
  const auto records = util::strict_indexed_entries(*in_obj);
  if (!records) return false;
  std::vector<std::shared_ptr<equipment_info>> loaded;
  for (const auto& [key, record] : *records) {
    auto item = std::make_shared<equipment_info>(-1, -1);
    if (!item->load(record)) return false;
    // A record without "in_i" goes to inventory index 0, whatever key it stood under, so the sign
    // check below does not refuse it.
    if (!record->contains("in_i")) item->set_inventory_index(0);
    if (item->inventory_index() < 0) return false;
    loaded.push_back(std::move(item));
  }
  items_.reset();
  for (auto& item : loaded) items_.add(item->inventory_index(), item);
  return true;
}

bool equipment_info_struct::push_item(std::shared_ptr<equipment_info> in_item) {
  if (!in_item) return false;
  // Read before the move: argument evaluation order is unspecified, so reading it inside the call
  // could meet an emptied pointer.
  const int32_t index = in_item->inventory_index();
  return items_.add(index, std::move(in_item));
}

bool equipment_info_struct::remove_item(int32_t in_inventory_index) { return items_.remove(in_inventory_index); }

std::shared_ptr<equipment_info> equipment_info_struct::get_info_using_inventory_index(
    int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  return items_.get<equipment_info>(in_inventory_index);
}

std::shared_ptr<equipment_info> equipment_info_struct::get_info_using_equipment_index(
    int32_t in_equipment_index) const {
  if (in_equipment_index < 0) return nullptr;
  for (int32_t index : items_.index_vec()) {
    auto item = items_.get<equipment_info>(index);
    if (item && item->equipment_index() == in_equipment_index) return item;
  }
  return nullptr;
}

std::shared_ptr<equipment_info> equipment_info_struct::get_info_using_equipment_base_index(
    int32_t in_base_index) const {
  if (in_base_index < 0) return nullptr;
  for (int32_t index : items_.index_vec()) {
    auto item = items_.get<equipment_info>(index);
    if (item && item->base_index() == in_base_index) return item;
  }
  return nullptr;
}

bool equipment_info_struct::is_exist_item(const equipment_info* in_item) const {
  if (!in_item) return false;
  // Compares addresses, not contents, so an equal copy with the same inventory index is not found.
  for (int32_t index : items_.index_vec())
    if (items_.get_obj(index).get() == in_item) return true;
  return false;
}

bool equipment_info_struct::push_inventory_idx(std::vector<int32_t>& io_list) const {
  if (items_.size() == 0) return false;
  // Earlier entries of io_list stay, so one list can gather the indexes of several buckets.
  for (int32_t index : items_.index_vec()) io_list.push_back(index);
  return true;
}

bool equipment_info_struct::check_exception() {
  bool changed = false;
  // No early exit after the first change, because the call that reports a change is also the one
  // that repairs the item.
  for (int32_t index : items_.index_vec())
    if (auto item = items_.get<equipment_info>(index); item && item->check_exception()) changed = true;
  return changed;
}

void equipment_info_struct::reset() { items_.reset(); }

}  // namespace vesk::contents::equipment::logic::info
