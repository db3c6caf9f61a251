/*
 * Keeps the owned costumes in a vector of key and item pairs and converts it to and from the
 * save's JSON. add_item() and reset() write through the save group, while save_info() and
 * load_info() do the conversion. Lookups scan the vector, and both add_item() and load_info() ask
 * get_item() first, so a key occurs at most once.
 */
#include "contents/styling/logic/info/styling_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_group_impl.h"
#include "contents/styling/logic/info/save_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::styling::logic::info {

styling_info_manager& styling_info_manager::getInstance() {
  static styling_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool styling_info_manager::add_item(int32_t in_index, bool in_need_save) {
  if (in_index < 0 || get_item(in_index)) return false;
  items_.emplace_back(in_index, styling_info{in_index});
  if (in_need_save) save();
  return true;
}

std::optional<styling_info> styling_info_manager::get_item(int32_t in_index) const {
  if (in_index < 0) return std::nullopt;
  for (const auto& [key, item] : items_)
    if (key == in_index) return item;
  return std::nullopt;
}

std::vector<int32_t> styling_info_manager::index_vec() const {
  std::vector<int32_t> out;
  for (const auto& [key, item] : items_) out.push_back(key);
  return out;
}

bool styling_info_manager::save() { return save_data::getInstance().save(); }

bool styling_info_manager::reset() {
  items_.clear();
  // Saving the empty set makes the reset last; clear() empties memory alone and leaves the save as
  // it is.
  save();
  return true;
}

nlohmann::json styling_info_manager::save_info() const {
  nlohmann::json out = nlohmann::json::object();
  // The default nlohmann object sorts its keys as text, so the order of gaining is not kept: 2
  // then 10 is written, and later read, as 10, 2.
  for (const auto& [key, item] : items_) out[std::to_string(key)] = {{"i", item.index}};
  return out;
}

bool styling_info_manager::load_info(const nlohmann::json* in_value) {
  if (!in_value || !in_value->is_object()) return false;
  items_.clear();
  for (const auto& [name, value] : in_value->items()) {
    if (value.is_null()) continue;
    // The member name is the store key: only the decimal text of a costume index counts.
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) continue;
    // Nine digits give at most 999999999, which fits int32_t, so stoi cannot throw here. Leading
    // zeros pass: "07" and "7" are the same key 7, and the first one read wins.
    const int32_t key = std::stoi(name);
    if (get_item(key)) continue;
    // The key alone decides ownership; an entry without an integer "i" stays owned, with index -1.
    styling_info item{-1};
    if (value.is_object()) {
      const auto it = value.find("i");
      if (it != value.end() && it->is_number_integer()) item.index = it->get<int32_t>();
    }
    items_.emplace_back(key, item);
  }
  return true;
}

}  // namespace vesk::contents::styling::logic::info

template vesk::contents::styling::logic::info::save_data&
vesk::contents::styling::logic::info::save_data::getInstance();
