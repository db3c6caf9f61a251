/*
 * Keeps the held count of each material in a map ordered by index. take_item() and use_item() work
 * out the new count and pass it to set_count(), which stores it, saves if asked and then sends the
 * refresh event. save_info() and load_info() turn the map into JSON and back.
 */
#include "contents/material/logic/material_info_manager.h"

#include <algorithm>
#include <any>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "conf.h"
#include "contents/material/logic/data/save_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::material::logic {

material_info_manager& material_info_manager::getInstance() {
  static material_info_manager instance;
  // The static flag makes the join happen once. It uses clear(), which empties the map without
  // writing a save.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::optional<material_info> material_info_manager::get_info(int32_t in_index) const {
  const auto it = items_.find(in_index);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

int32_t material_info_manager::get_count(int32_t in_index) const {
  const auto it = items_.find(in_index);
  return it == items_.end() ? 0 : it->second.count;
}

bool material_info_manager::take_item(int32_t in_index, int32_t in_count, bool in_need_save) {
  if (in_count < 1) return false;
  // set_count() refuses an index without a record, so one is made first; an existing record is
  // left as it is.
  items_.try_emplace(in_index, material_info{in_index, 0});
  // Added in 64 bits and capped: 2147483647 held plus 5 stays 2147483647 instead of overflowing.
  const int64_t total = static_cast<int64_t>(get_count(in_index)) + in_count;
  return set_count(in_index, static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())),
                   in_need_save);
}

bool material_info_manager::use_item(int32_t in_index, int32_t in_count) {
  // Comes before the checks, so a test build accepts any index and count and changes nothing.
  if (conf::is_test()) return true;
  if (in_count < 1) return false;
  const int32_t held = get_count(in_index);
  // Holding 3 and using 5 gives -2 and is refused. Using all 3 leaves a record with count 0.
  if (held - in_count < 0) return false;
  return set_count(in_index, held - in_count, true);
}

bool material_info_manager::set_count(int32_t in_index, int32_t in_count, bool in_need_save) {
  const auto it = items_.find(in_index);
  if (it == items_.end()) return false;
  it->second.count = std::max(0, in_count);
  // Saved before the event, so that a listener reading the save sees the new count.
  if (in_need_save) save();
  dispatch_event_with(EVENT_REFRESH, std::any(material_refresh_data{in_index}));
  return true;
}

bool material_info_manager::reset() {
  // Listeners get no refresh event for this.
  items_.clear();
  save();
  return true;
}

bool material_info_manager::save() { return data::save_data::getInstance().save(); }

nlohmann::json material_info_manager::save_info() const {
  // Starts as an object so that an empty map is written as {} and not as null.
  nlohmann::json obj = nlohmann::json::object();
  for (const auto& [index, item] : items_) obj[std::to_string(index)] = {{"i", item.index}, {"c", item.count}};
  return obj;
}

bool material_info_manager::load_info(const nlohmann::json* in_obj) {
  // Bad input leaves the present counts alone; an object replaces them all.
  if (!in_obj || !in_obj->is_object()) return false;
  items_.clear();
  common_lib::save_data::record_reader keys(nullptr);
  for (const auto& [key, record] : in_obj->items()) {
    int32_t index = -1;
    // Skips a key that does not read as an index from 0 up, or a value that is not an object; the
    // other records still load.
    if (!keys.read_key(key, 0, common_lib::save_data::record_reader::I32_MAX, index) || !record.is_object()) continue;
    common_lib::save_data::record_reader r(record);
    items_[index] = {r.get_int("i", 0), std::max(0, r.get_int("c", 0))};
  }
  return true;
}

}  // namespace vesk::contents::material::logic

// The save group of the counts is made here.
template vesk::contents::material::logic::data::save_data&
vesk::contents::material::logic::data::save_data::getInstance();
