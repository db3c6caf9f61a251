/*
 * Keeps two kill maps under the same monster index: add_count raises both by the same amount,
 * while add_mission reads and empties only the stage map. save_info and load_info turn the totals
 * into JSON and back, so stage counts never enter the saved record. Writing goes through the
 * save_data singleton.
 */
#include "obj/monster/logic/info/monster_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "obj/monster/logic/data/save_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::monster::logic::info {

monster_info_manager& monster_info_manager::getInstance() {
  static monster_info_manager instance;
  // This static runs once, on the first getInstance call, so the reset hook is joined a single
  // time and after the instance exists. The lambda needs no capture because the instance has
  // static storage.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.reset(); });
  (void)joined;
  return instance;
}

bool monster_info_manager::add_count(int in_index, int in_count, bool in_need_save) {
  if (in_index < 0 || in_count < 1) return false;
  // A missing index starts at 0 through operator[], so 3 first kills of index 7 store 3 in both
  // maps.
  total_counts_[in_index] += in_count;
  stage_counts_[in_index] += in_count;
  // With in_need_save false the new counts stay in memory until some later save. The true result
  // means counted, not written.
  if (in_need_save) save();
  return true;
}

bool monster_info_manager::add_mission() {
  auto& missions = ::vesk::logic::services::missions();
  for (const auto& [index, count] : stage_counts_) {
    missions.add_monster_hunt_mission(index, count);
    // An index without a table row is not a boss here, so its kills go to the ordinary daily
    // mission. With stage counts {3: 5, 9: 1} and only 9 a boss, mission 3 gains 5 and mission 4
    // gains 1.
    const bool is_boss = util::monster_manager::getInstance().is_boss(index);
    missions.add_value(is_boss ? DAILY_MISSION_BOSS_KILL : DAILY_MISSION_KILL, count);
  }
  missions.save();
  missions.daily_mission_save();
  // Emptying the map keeps a second call from handing over the same kills again.
  stage_counts_.clear();
  return true;
}

int monster_info_manager::get_count(int in_index) const {
  auto it = total_counts_.find(in_index);
  return it == total_counts_.end() ? 0 : it->second;
}

bool monster_info_manager::save() { return data::save_data::getInstance().save(); }

nlohmann::json monster_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  // JSON object keys are strings, so index 7 is stored under "7".
  for (const auto& [index, count] : total_counts_) obj[std::to_string(index)] = count;
  return obj;
}

bool monster_info_manager::load_info(const nlohmann::json& in_obj) {
  if (in_obj.is_null()) return false;
  std::map<int, int> loaded;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  // A value that is neither null nor an object yields no entries, so the totals end up empty.
  if (in_obj.is_object())
    r.for_each_indexed("the kill count of", [&](int32_t in_index, const nlohmann::json& in_count) {
      int32_t count = 0;
      if (!r.read_int(in_count, reader_t::I32_MIN, reader_t::I32_MAX, count)) return false;
      // Kill counts only grow: a negative one is taken as none.
      loaded[in_index] = std::max(count, 0);
      return true;
    });
  // A record that does not read leaves no counts, never half of them.
  if (!r.ok()) loaded.clear();
  total_counts_ = std::move(loaded);
  return r.ok();
}

// Reached both from the reset registry and from the saved-data reset that monster_installer joins.
// The maps are emptied first so that save runs on empty counts.
void monster_info_manager::reset() {
  total_counts_.clear();
  stage_counts_.clear();
  save();
}

}  // namespace vesk::obj::monster::logic::info

// The save group of these records is made here.
template vesk::obj::monster::logic::data::save_data& vesk::obj::monster::logic::data::save_data::getInstance();
