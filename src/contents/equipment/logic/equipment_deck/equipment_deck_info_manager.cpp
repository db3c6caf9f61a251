/*
 * Owns the set of recipes held, keyed by recipe index, and writes the save group after each
 * purchase or account reset. The save group in turn reads the recipes through save_info() and
 * restores them through load_info(), which does not write back.
 */
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/equipment_deck/equipment_deck_info.h"
#include "contents/equipment/logic/equipment_deck/save_data_deck.h"
#include "contents/equipment/logic/util/util_index_key.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::equipment_deck {

equipment_deck_info_manager& equipment_deck_info_manager::getInstance() {
  static equipment_deck_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.data_.reset(); });
  (void)joined;
  return instance;
}

bool equipment_deck_info_manager::add_item(int32_t in_index) {
  // Refusing an index already held keeps the existing entry and avoids a needless write.
  if (in_index < 0 || data_.get_obj(in_index)) return false;
  data_.add(in_index, std::make_shared<equipment_deck_info>(in_index));
  save();
  return true;
}

std::shared_ptr<equipment_deck_info> equipment_deck_info_manager::get_item(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return data_.get<equipment_deck_info>(in_index);
}

void equipment_deck_info_manager::save() { (void)save_data_deck::getInstance().save(); }

nlohmann::json equipment_deck_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  // Owning recipe 7 yields {"7": {"i": 7}}.
  for (int32_t index : data_.index_vec())
    if (auto item = data_.get<equipment_deck_info>(index)) out[std::to_string(index)] = item->save();
  return out;
}

bool equipment_deck_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  const auto entries = util::indexed_entries(*in_obj);
  data_.reset();
  for (const auto& [key, value] : entries) {
    // A key above INT32_MAX would not survive the cast below, so that entry is skipped, as is a
    // null one; the rest still load.
    if (key > INT32_MAX || value->is_null()) continue;
    auto item = std::make_shared<equipment_deck_info>(static_cast<int32_t>(key));
    // The item is filed under the object key, but its own index is replaced by the stored "i".
    item->load(value);
    data_.add(static_cast<int32_t>(key), item);
  }
  return true;
}

bool equipment_deck_info_manager::reset() {
  data_.reset();
  save();
  return true;
}

}  // namespace vesk::contents::equipment::logic::equipment_deck
