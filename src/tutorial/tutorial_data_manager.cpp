#include "tutorial/tutorial_data_manager.h"

#include <nlohmann/json.hpp>

#include "logic/save_data/raw_save_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::tutorial {

namespace {
constexpr const char* KEY_IDS = "i";

logic::save_data::raw_save_data& group() {
  return logic::save_data::raw_save_data::get("tutorial_data", {KEY_IDS}, false);
}

// The held ids; a group without an id array holds none.
nlohmann::json ids() {
  const auto& info = group().info();
  if (!info.is_object()) return nlohmann::json::array();
  auto it = info.find(KEY_IDS);
  if (it == info.end() || !it->is_array()) return nlohmann::json::array();
  return *it;
}

void write(nlohmann::json in_ids, bool in_save) {
  nlohmann::json info = group().info().is_object() ? group().info() : nlohmann::json::object();
  info[KEY_IDS] = std::move(in_ids);
  group().set_raw(std::move(info));
  if (in_save) group().save();
}
}  // namespace

tutorial_data_manager& tutorial_data_manager::getInstance() {
  static tutorial_data_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool tutorial_data_manager::is_exist(int in_id) const {
  for (const auto& id : ids())
    if (id.is_number_integer() && id.get<int>() == in_id) return true;
  return false;
}

void tutorial_data_manager::add(int in_id) {
  if (is_exist(in_id)) return;
  auto list = ids();
  list.push_back(in_id);
  write(std::move(list), true);
}

void tutorial_data_manager::reset(bool in_need_save) { write(nlohmann::json::array(), in_need_save); }

void tutorial_data_manager::clear() { group().clear(); }

}  // namespace vesk::tutorial
