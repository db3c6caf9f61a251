/*
 * Holds a small list of card types with their counts and passes count changes from take_card() and
 * use_card() through set_count(), which stores, then saves, then notifies. Saving hands over to
 * the card save group, while save_info() and load_info() convert the list to and from JSON. A
 * record stays in the list when its count drops to zero, so having a record does not mean holding
 * a card.
 */
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/data/save_data_card.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/log/log.h"
#include "logic/util/util.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::equipment_card {

using vesk::logic::util::util;
namespace keys = ::vesk::contents::equipment::logic::util;

equipment_card_info_manager& equipment_card_info_manager::getInstance() {
  static equipment_card_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.items_.clear(); });
  (void)joined;
  return instance;
}

equipment_card_info* equipment_card_info_manager::find(int32_t in_card_type) {
  // A linear search over the list. The pointer returned refers into items_, so adding a record or
  // clearing the list can invalidate it.
  const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& c) { return c.type == in_card_type; });
  return it == items_.end() ? nullptr : &*it;
}

const equipment_card_info* equipment_card_info_manager::get_item(int32_t in_card_type) const {
  if (in_card_type < 0) return nullptr;
  // The cast only lets this const method share find(), which modifies nothing.
  return const_cast<equipment_card_info_manager*>(this)->find(in_card_type);
}

int32_t equipment_card_info_manager::get_count(int32_t in_card_type) const {
  const auto* item = get_item(in_card_type);
  return item ? item->count : 0;
}

bool equipment_card_info_manager::take_card(int32_t in_card_type, int32_t in_count, bool in_is_save) {
  // set_count() refuses a type without a record, so a record with count zero has to exist first.
  if (!find(in_card_type)) items_.push_back({in_card_type, 0});
  (void)set_count(in_card_type, get_count(in_card_type) + in_count, in_is_save, true);
  return true;
}

bool equipment_card_info_manager::use_card(int32_t in_card_type, int32_t in_count) {
  // With 3 held, using 5 leaves -2 and is refused before anything changes. A type without a record
  // counts as 0, so using 0 of it passes this check but still fails in set_count().
  const int32_t left = get_count(in_card_type) - in_count;
  if (left < 0) return false;
  return set_count(in_card_type, left, true, true);
}

bool equipment_card_info_manager::set_count(int32_t in_card_type, int32_t in_count, bool in_need_save,
                                            bool in_need_dispatch) {
  auto* item = find(in_card_type);
  if (!item) return false;
  item->count = std::max(0, in_count);
#ifndef NDEBUG
  vesk::logic::log::log::getInstance().print_trace(
      "equipment_card_info_manager",
      "set_count index : " + std::to_string(in_card_type) + ", count : " + std::to_string(in_count));
#endif
  if (in_need_save) save();
  // Sent last, so listeners that read the count back find the new value already stored.
  if (in_need_dispatch) (void)equipment_manager::getInstance().dispatch_refresh_free_count(in_card_type, in_count);
  return true;
}

bool equipment_card_info_manager::is_exist() const {
  // Tests the counts, not the size of the list, because used-up types keep their records.
  return std::any_of(items_.begin(), items_.end(), [](const auto& c) { return c.count >= 1; });
}

std::vector<int32_t> equipment_card_info_manager::index_vec() const {
  std::vector<int32_t> out;
  for (const auto& c : items_) out.push_back(c.type);
  return out;
}

bool equipment_card_info_manager::reset() {
  // Bypasses set_count(), so no refresh event goes out for the removed cards.
  items_.clear();
  save();
  return true;
}

void equipment_card_info_manager::save() const { (void)data::save_data_card::getInstance().save(); }

nlohmann::json equipment_card_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  // Two cards of type 3 become {"3": {"t": 3, "c": 2}}. Loading takes the type from the key and
  // does not read "t".
  for (const auto& c : items_) out[std::to_string(c.type)] = {{"t", c.type}, {"c", c.count}};
  return out;
}

bool equipment_card_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // Cleared only after the argument check, so a rejected load keeps the cards held before.
  items_.clear();
  // In numeric key order, as the types were stored.
  for (const auto& [type, value] : keys::indexed_entries(*in_obj)) {
    if (value->is_null()) continue;
    items_.push_back({static_cast<int32_t>(type), util::get_int_value(*value, "c", 0)});
  }
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_card
