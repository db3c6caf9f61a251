/*
 * Holds a count for each soul stone type in a map, with a vector beside it for the order the types
 * came in, and turns both to and from JSON. add, sub and reset_item end in set_count, which stores
 * the count, saves if asked and then sends the event. clear, reset and load_info change the counts
 * without sending REFRESH. Map and vector must change together, since save_info looks up each
 * listed type with at().
 */
#include "contents/soul_stone/logic/soul_stone_info_manager.h"

#include <algorithm>
#include <any>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "contents/soul_stone/logic/data/save_data.h"
#include "contents/soul_stone/logic/soul_stone_enum.h"
#include "logic/services/dungeon_service.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::soul_stone::logic {

soul_stone_info_manager& soul_stone_info_manager::getInstance() {
  static soul_stone_info_manager instance;
  // A static initializer runs once, so the reset is registered on the first call and not again.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void soul_stone_info_manager::clear() {
  items_.clear();
  index_vec_.clear();
}

bool soul_stone_info_manager::add(int32_t in_type, int32_t in_count, bool in_need_save) {
  if (in_count < 1) return false;
  // Leaves before the map is touched: no entry, no REFRESH from here, and in_need_save is not
  // passed on.
  if (in_type == soul_stone_enum::TYPE_RESERVED_DUNGEON_BOLTERON)
    return vesk::logic::services::dungeons().add_reserved_soul_stone(in_count);
  // The entry must exist before set_count, which refuses unknown types; try_emplace keeps a held
  // count and lists a type once.
  if (items_.try_emplace(in_type, soul_stone_info{in_type, 0}).second) index_vec_.push_back(in_type);
  // Added in 64 bits and then capped: 2,147,483,000 held plus 1,000 would overflow int32_t, and is
  // stored as 2,147,483,647.
  const int64_t total = static_cast<int64_t>(get_count(in_type)) + in_count;
  return set_count(in_type, static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())),
                   in_need_save);
}

bool soul_stone_info_manager::sub(int32_t in_type, int32_t in_count) {
  if (in_count < 1) return false;
  const int32_t held = get_count(in_type);
  // An unknown type counts as 0, so it is refused here too.
  if (held - in_count < 0) return false;
  return set_count(in_type, held - in_count, true);
}

// The entry stays listed and is saved with a count of 0; a type without an entry gives false.
bool soul_stone_info_manager::reset_item(int32_t in_type) { return set_count(in_type, 0, true); }

bool soul_stone_info_manager::set_count(int32_t in_type, int32_t in_count, bool in_need_save) {
  const auto it = items_.find(in_type);
  if (it == items_.end()) return false;
  it->second.count = std::max(0, in_count);
  // Saved before the event, so that a listener always reads the saved value.
  if (in_need_save) save();
  (void)common_lib::event::send_to(*this, api::REFRESH, api::refresh_event{in_type});
  return true;
}

int32_t soul_stone_info_manager::get_count(int32_t in_type) const {
  const auto it = items_.find(in_type);
  return it == items_.end() ? 0 : it->second.count;
}

std::optional<soul_stone_info> soul_stone_info_manager::get_info(int32_t in_type) const {
  if (in_type < 0) return std::nullopt;
  const auto it = items_.find(in_type);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

bool soul_stone_info_manager::reset() {
  clear();
  save();
  return true;
}

bool soul_stone_info_manager::save() { return data::save_data::getInstance().save(); }

nlohmann::ordered_json soul_stone_info_manager::save_info() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  // Follows the vector, as the map would give the types in number order.
  for (int32_t type : index_vec_) {
    const auto& item = items_.at(type);
    obj[std::to_string(type)] = nlohmann::ordered_json{{"i", item.index}, {"c", item.count}};
  }
  return obj;
}

bool soul_stone_info_manager::load_info(const nlohmann::ordered_json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  clear();
  common_lib::save_data::record_reader keys(nullptr);
  for (const auto& [key, record] : in_obj->items()) {
    int32_t type = -1;
    // A bad record is skipped alone; the others still load.
    if (record.is_null() || !record.is_object() ||
        !keys.read_key(key, 0, common_lib::save_data::record_reader::I32_MAX, type))
      continue;
    const nlohmann::json plain(record);
    common_lib::save_data::record_reader r(plain);
    // The key decides the type, while "i" only fills the index field; a negative count loads as 0.
    if (items_.try_emplace(type, soul_stone_info{r.get_int("i", 0), std::max(0, r.get_int("c", 0))}).second)
      index_vec_.push_back(type);
  }
  return true;
}

bool soul_stone_info_manager::load_info(const nlohmann::json* in_obj) {
  // The cast picks the other overload; a bare nullptr would fit both.
  if (!in_obj) return load_info(static_cast<const nlohmann::ordered_json*>(nullptr));
  const nlohmann::ordered_json ordered(*in_obj);
  return load_info(&ordered);
}

}  // namespace vesk::contents::soul_stone::logic

// The save group of the counts is made here.
template vesk::contents::soul_stone::logic::data::save_data&
vesk::contents::soul_stone::logic::data::save_data::getInstance();
