#include "logic/save_data/util/util_pvp.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::util {

namespace {

bool keeps_copy(const std::string& in_key) {
  return std::find(std::begin(util_pvp::ENEMY_GROUPS), std::end(util_pvp::ENEMY_GROUPS), in_key) !=
         std::end(util_pvp::ENEMY_GROUPS);
}

// The group's value carries records to copy: anything but an object without "i".
bool has_records(const nlohmann::json& in_group) { return !in_group.is_object() || in_group.contains("i"); }

}  // namespace

bool util_pvp::set_enemy_info(const nlohmann::json& in_document) {
  // Nothing of an earlier opponent may mix with this one, loaded or not.
  (void)reset_enemy_info();
  if (!in_document.is_object()) return false;
  for (const auto& item : info::save_obj_info_manager::getInstance().items()) {
    auto it = in_document.find(item.key());
    if (it == in_document.end() || !item.instance()) continue;
    // A group that cannot read the opponent's record fails the whole load: the
    // opponent would fight with half a team, so every copy is dropped again.
    std::string error;
    try {
      if (!item.instance()->set_info_enemy(*it) && keeps_copy(item.key()) && has_records(*it)) error = "refused";
    } catch (const std::exception& e) {
      error = std::string("threw ") + e.what();
    }
    if (!error.empty()) {
      platform::trace_warning("util_pvp", "enemy info error : " + item.key() + " " + error);
      (void)reset_enemy_info();
      return false;
    }
  }
  return true;
}

bool util_pvp::reset_enemy_info() {
  const auto& items = info::save_obj_info_manager::getInstance().items();
  if (items.empty()) return false;
  for (const auto& item : items)
    if (item.instance()) item.instance()->reset_info_enemy();
  return true;
}

}  // namespace vesk::logic::save_data::util
