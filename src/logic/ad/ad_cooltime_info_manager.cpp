/*
 * Keeps the end time of each running ad cooltime as pairs of type and seconds, at most one pair
 * per type. Starting a cooltime replaces the old pair, saves and then announces the change through
 * ad_manager. The table is turned into a JSON object for saving and rebuilt from it on loading.
 * Expired entries are not removed here; readers get the stored end time and compare it themselves.
 */
#include "logic/ad/ad_cooltime_info_manager.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "logic/ad/ad_enum.h"
#include "logic/ad/ad_manager.h"
#include "logic/ad/data/save_data.h"
#include "logic/game/game_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::logic::ad {

ad_cooltime_info_manager& ad_cooltime_info_manager::getInstance() {
  static ad_cooltime_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool ad_cooltime_info_manager::add_item(int32_t in_type) {
  if (in_type < 0) return false;
  // Removes the old pair without saving, because the save below covers the removal and the new
  // entry together.
  remove_item(in_type, false);
  double minutes = in_type == static_cast<int32_t>(ad_enum::COOLTIME_TYPE_STAR_STONE) ? ad_enum::COOLTIME_MIN_STAR_STONE
                                                                                      : ad_enum::COOLTIME_MIN_NORMAL;
  // Stores an absolute end, not a remaining time: 5 minutes started at second 1000 would be kept
  // as 1300.
  double end_sec = game::game_manager::getInstance().current_date_sec() + 60 * minutes;
  table_.emplace_back(in_type, end_sec);
  save();
  // Sent last, so listeners that read the cooltime back find the new end.
  ad_manager::getInstance().dispatch_refresh_cooltime(in_type);
  return true;
}

bool ad_cooltime_info_manager::remove_item(int32_t in_type, bool in_is_save) {
  auto it = std::find_if(table_.begin(), table_.end(), [&](const auto& e) { return e.first == in_type; });
  if (in_type < 0 || it == table_.end()) return false;
  table_.erase(it);
  if (in_is_save) save();
  return true;
}

std::optional<double> ad_cooltime_info_manager::get_item(int32_t in_type) const {
  if (in_type < 0) return std::nullopt;
  for (const auto& [type, end] : table_)
    if (type == in_type) return end;
  return std::nullopt;
}

// No entry gives -1, which lies before any current time and so reads as already over.
double ad_cooltime_info_manager::get_end_sec(int32_t in_type) const { return get_item(in_type).value_or(-1); }

void ad_cooltime_info_manager::save() { (void)data::save_data::getInstance().save(); }

nlohmann::json ad_cooltime_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  // JSON object keys are text, so type 3 ending at 1300 is written as "3": 1300.
  for (const auto& [type, end] : table_) obj[std::to_string(type)] = end;
  return obj;
}

bool ad_cooltime_info_manager::load_info(const nlohmann::json* in_obj) {
  // Absent or null data leaves the current table alone, whereas a value of another wrong kind
  // fails only after the table has been emptied.
  if (in_obj == nullptr || in_obj->is_null()) return false;
  table_.clear();
  if (!in_obj->is_object()) return false;
  common_lib::save_data::record_reader r(in_obj);
  r.for_each_indexed("the cooltime of", [&](int32_t in_type, const nlohmann::json& in_end) {
    if (!in_end.is_number()) return false;
    // Keeps one pair per type if two keys give the same number; the later one wins.
    remove_item(in_type, false);
    table_.emplace_back(in_type, in_end.get<double>());
    return true;
  });
  // A record that does not read leaves no cooltime running, never half of them.
  if (!r.ok()) table_.clear();
  return r.ok();
}

bool ad_cooltime_info_manager::reset() {
  table_.clear();
  // Writes the emptied table at once, so the old cooltimes do not return with the next load.
  save();
  return true;
}

}  // namespace vesk::logic::ad

// The save group of these records is made here.
template vesk::logic::ad::data::save_data& vesk::logic::ad::data::save_data::getInstance();
