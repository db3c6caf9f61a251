/*
 * Keeps one count per card type in a vector that is searched linearly, which preserves the order
 * of first addition. Spending and resetting save at once, while granting leaves that to the
 * caller's flag. The list is written as an object keyed by type, and loading replaces it as a
 * whole.
 */
#include "contents/equipment/logic/ring_pet/card/ring_pet_card_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_group_impl.h"
#include "contents/equipment/logic/ring_pet/data/save_data.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "logic/util/util.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::ring_pet {
namespace card {

ring_pet_card_info_manager& ring_pet_card_info_manager::getInstance() {
  static ring_pet_card_info_manager instance;
  // A static initialiser runs once, so the instance joins the registry a single time however often
  // it is asked for. The hook empties the list without saving.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

ring_pet_card_info* ring_pet_card_info_manager::find(int32_t in_type) {
  for (auto& [key, item] : items_)
    if (key == in_type) return &item;
  return nullptr;
}

int32_t ring_pet_card_info_manager::get_count(int32_t in_type) const {
  const auto item = get_item(in_type);
  return item ? item->count : 0;
}

std::optional<ring_pet_card_info> ring_pet_card_info_manager::get_item(int32_t in_type) const {
  if (in_type < 0) return std::nullopt;
  for (const auto& [key, item] : items_)
    if (key == in_type) return item;
  return std::nullopt;
}

bool ring_pet_card_info_manager::take_card(int32_t in_type, int32_t in_count, bool in_is_save) {
  if (in_type < 0) return false;
  auto* item = find(in_type);
  // emplace_back may move the vector's storage, so a pointer obtained from find before this line
  // must not be used after it.
  if (!item) item = &items_.emplace_back(in_type, ring_pet_card_info{in_type, 0}).second;
  // Summed in 64 bits so it cannot wrap: 2147483647 held plus 1 clamps back to 2147483647, and 3
  // held with -5 gives -2, which becomes 0.
  const int64_t total = static_cast<int64_t>(item->count) + in_count;
  item->count = static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX));
  if (in_is_save) save();
  return true;
}

bool ring_pet_card_info_manager::use_card(int32_t in_type, uint32_t in_count) {
  auto* item = find(in_type);
  // A type without a record refuses even a count of 0. Past this check the subtraction cannot go
  // below 0.
  if (!item || static_cast<int64_t>(item->count) < static_cast<int64_t>(in_count)) return false;
  item->count = static_cast<int32_t>(item->count - static_cast<int64_t>(in_count));
  save();
  return true;
}

bool ring_pet_card_info_manager::reset() {
  items_.clear();
  save();
  return true;
}

bool ring_pet_card_info_manager::save() { return data::save_data_card::getInstance().save(); }

nlohmann::json ring_pet_card_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, item] : items_) out[std::to_string(key)] = {{"t", item.type}, {"c", item.count}};
  return out;
}

bool ring_pet_card_info_manager::load_info(const nlohmann::json* in_value) {
  if (!in_value || in_value->is_null()) return false;
  // A null value was refused above with the cards kept; from here on the old cards are gone, even
  // if no entry turns out usable.
  items_.clear();
  for (const auto& [key, record] : util::indexed_entries(*in_value)) {
    // The key is checked against the int32 range before the cast below narrows it.
    if (record->is_null() || key > INT32_MAX) continue;
    ring_pet_card_info item;
    // An entry that is neither null nor an object still gets a record, with type 0 and count 0.
    if (record->is_object()) {
      item.type = vesk::logic::util::util::get_int_value(*record, "t", 0);
      item.count = std::max(0, vesk::logic::util::util::get_int_value(*record, "c", 0));
    }
    items_.emplace_back(static_cast<int32_t>(key), item);
  }
  return true;
}

}  // namespace card

}  // namespace vesk::contents::equipment::logic::ring_pet

// Instantiated here, where the manager is a complete type and the save group's implementation
// header is included, so that other units can link to it.
template vesk::contents::equipment::logic::ring_pet::data::save_data_card&
vesk::contents::equipment::logic::ring_pet::data::save_data_card::getInstance();
