/*
 * Keeps the purchase count of each goods index in one process-wide map and writes the save group
 * after a change. save_info and load_info turn the map into a JSON object and back, with the index
 * as a text key and the count under "c". reset_again compares such an object with the live map to
 * keep only later purchases.
 */
#include "contents/pvp/logic/shop_info/pvp_shop_info_manager.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/pvp/logic/data/save_pvp_shop_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::pvp::logic::shop_info {

pvp_shop_info_manager& pvp_shop_info_manager::getInstance() {
  static pvp_shop_info_manager instance;
  // The static makes the registry join happen once, on first access. The lambda needs no capture
  // because instance is static.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

int32_t pvp_shop_info_manager::get_count(int32_t in_index) const {
  const auto it = counts_.find(in_index);
  return it == counts_.end() ? 0 : it->second;
}

bool pvp_shop_info_manager::add_count(int32_t in_index, int32_t in_amount) {
  if (in_index < 0) return false;
  auto& count = counts_[in_index];
  // Summed in 64 bits so the addition can't overflow before the clamp: 2 with -5 gives 0, and
  // INT32_MAX with 1 stays INT32_MAX.
  count = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(count) + in_amount, 0, INT32_MAX));
  // Before the boot's load the store refuses writes; the count is held all the same.
  (void)save();
  return true;
}

bool pvp_shop_info_manager::reset() {
  counts_.clear();
  (void)save();
  return true;
}

bool pvp_shop_info_manager::reset_again(const nlohmann::json& in_seen) {
  if (!in_seen.is_object()) return reset();
  std::map<int32_t, int32_t> since;
  for (const auto& [index, count] : counts_) {
    // An index absent from in_seen, or with no object there, counts as 0 seen, so its whole count
    // survives.
    int64_t seen = 0;
    if (const auto it = in_seen.find(std::to_string(index)); it != in_seen.end() && it->is_object()) {
      common_lib::save_data::record_reader r(*it);
      seen = std::max(0, r.get_int("c", 0));
    }
    // A held 5 with 3 seen leaves 2; a held 3 with 3 seen leaves no entry at all.
    if (count > seen) since[index] = static_cast<int32_t>(count - seen);
  }
  counts_ = std::move(since);
  (void)save();
  return true;
}

bool pvp_shop_info_manager::save() { return data::save_pvp_shop_data::getInstance().save(); }

nlohmann::json pvp_shop_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (const auto& [index, count] : counts_) obj[std::to_string(index)] = {{"c", count}};
  return obj;
}

bool pvp_shop_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // Cleared only after the object check, so a bad argument leaves the held counts alone.
  counts_.clear();
  common_lib::save_data::record_reader keys(nullptr);
  for (const auto& [key, record] : in_obj->items()) {
    int32_t index = -1;
    // A key that is no index from 0 up, or a record that is no object, is skipped alone; the rest
    // still load.
    if (!keys.read_key(key, 0, common_lib::save_data::record_reader::I32_MAX, index) || !record.is_object()) continue;
    common_lib::save_data::record_reader r(record);
    counts_[index] = std::max(0, r.get_int("c", 0));
  }
  return true;
}

}  // namespace vesk::contents::pvp::logic::shop_info

// The save group of the counts is made here.
template vesk::contents::pvp::logic::data::save_pvp_shop_data&
vesk::contents::pvp::logic::data::save_pvp_shop_data::getInstance();
