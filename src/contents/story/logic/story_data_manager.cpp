/*
 * Keeps the watched stories' indexes as a list in the order watched and converts it to and from
 * the save group's JSON. push_data is the one place that appends, both in play and on loading, so
 * its checks cover both paths. push_data and reset save only when asked, and load_info never does.
 */
#include "contents/story/logic/story_data_manager.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "conf.h"
#include "contents/story/logic/data/save_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::story::logic {

story_data_manager& story_data_manager::getInstance() {
  static story_data_manager instance;
  // Empties memory only; nothing is saved here.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.items_.clear(); });
  (void)joined;
  return instance;
}

bool story_data_manager::is_exist(int in_index) const {
  // With the switch on, every story counts as unwatched, so check_start can play it again.
  if (conf::is_story_test()) return false;
  return std::find(items_.begin(), items_.end(), in_index) != items_.end();
}

bool story_data_manager::push_data(int in_index, bool in_need_save) {
  if (in_index < 0 || is_exist(in_index)) return false;
  items_.push_back(in_index);
  if (in_need_save) save();
  return true;
}

bool story_data_manager::reset(bool in_need_save) {
  items_.clear();
  if (in_need_save) save();
  return true;
}

nlohmann::json story_data_manager::save_info() const {
  // An empty list is written as null, not as an empty object.
  if (items_.empty()) return nullptr;
  nlohmann::json obj = nlohmann::json::object();
  // Watched stories 1 and 3 become {"0": 1, "1": 3}.
  for (std::size_t i = 0; i < items_.size(); ++i) obj[std::to_string(i)] = items_[i];
  return obj;
}

bool story_data_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  if (!in_obj->is_object()) return false;
  // The keys are list positions; a plain JSON object keeps them sorted as text ("10"
  // before "2"), so the list is put back in the order of the positions' numbers.
  std::map<int32_t, int32_t> by_position;
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_obj);
  r.for_each_indexed("the story at", [&](int32_t in_position, const nlohmann::json& in_value) {
    int32_t index = -1;
    if (!r.read_int(in_value, reader_t::I32_MIN, reader_t::I32_MAX, index)) return false;
    by_position[in_position] = index;
    return true;
  });
  // Tested before the list is cleared, so a failed read leaves the old list whole.
  if (!r.ok()) return false;
  items_.clear();
  // Gaps in the positions close up: {"0": 1, "5": 3} loads as 1, 3. Nothing is saved, as the
  // values have just come from a save.
  for (const auto& [position, index] : by_position) (void)push_data(index, false);
  return true;
}

void story_data_manager::save() const { (void)data::save_data::getInstance().save(); }

}  // namespace vesk::contents::story::logic

// The save group of this set is made here.
template vesk::contents::story::logic::data::save_data& vesk::contents::story::logic::data::save_data::getInstance();
