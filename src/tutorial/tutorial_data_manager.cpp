/*
 * Keeps the done set as a vector searched from front to back, with save() and load() turning it
 * into JSON and back. push_data() appends before it has save_data write the group, so the new id
 * is in place when the write begins. is_exist() can deny an id that is in the set, so callers that
 * need the stored truth must look at the items themselves.
 */
#include "tutorial/tutorial_data_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "conf.h"
#include "platform/core/reset_registry.h"
#include "tutorial/logic/data/save_data.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial {

namespace {

// The stage scenes that replay while the story-test switch is on.
bool is_stage_scene(int in_id) {
  // Covers ids 15 to 24, 29, 30 and 32 to 49. The trial scenes 25, 26 and 31 and
  // TYPE_DRAGON_STONE, 28, fall outside. Renumbering ids in tutorial_enum.h would shift what these
  // ranges take in.
  return (in_id >= tutorial_enum::TYPE_STAGE_100_START && in_id <= tutorial_enum::TYPE_STAGE_800_START) ||
         in_id == tutorial_enum::TYPE_STAGE_1000_START || in_id == tutorial_enum::TYPE_STAGE_1000_END ||
         (in_id >= tutorial_enum::TYPE_STAGE_900_START && in_id <= tutorial_enum::TYPE_STAGE_400_END2);
}

}  // namespace

tutorial_data_manager& tutorial_data_manager::getInstance() {
  static tutorial_data_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool tutorial_data_manager::is_exist(int in_id) const {
  if (conf::is_story_test() && is_stage_scene(in_id)) return false;
  return std::find(items_.begin(), items_.end(), in_id) != items_.end();
}

bool tutorial_data_manager::push_data(int in_id, bool in_need_save) {
  // Searches items_ itself and not through is_exist(), so a stage scene replayed in a story test
  // is not added twice.
  if (in_id < 0 || std::find(items_.begin(), items_.end(), in_id) != items_.end()) return false;
  items_.push_back(in_id);
  if (in_need_save) logic::data::save_data::getInstance().save();
  return true;
}

void tutorial_data_manager::reset(bool in_need_save) {
  items_.clear();
  if (in_need_save) logic::data::save_data::getInstance().save();
}

bool tutorial_data_manager::load(const nlohmann::json* in_obj) {
  if (!in_obj) return false;
  // Filled apart from items_, which is replaced only after the last value has been read.
  std::vector<int32_t> read;
  if (!in_obj->is_null()) {
    if (!in_obj->is_object() && !in_obj->is_array()) return false;
    common_lib::save_data::record_reader reader(nullptr);
    for (const auto& value : *in_obj) {
      if (value.is_null()) continue;
      int32_t id = -1;
      if (!reader.read_int(value, 0, common_lib::save_data::record_reader::I32_MAX, id)) return false;
      if (std::find(read.begin(), read.end(), id) == read.end()) read.push_back(id);
    }
  }
  items_ = std::move(read);
  return true;
}

nlohmann::json tutorial_data_manager::save() const {
  if (items_.empty()) return nullptr;
  nlohmann::json out = nlohmann::json::object();
  for (std::size_t i = 0; i < items_.size(); ++i) out[std::to_string(i)] = items_[i];
  return out;
}

}  // namespace vesk::tutorial
