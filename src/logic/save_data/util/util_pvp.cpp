#include "logic/save_data/util/util_pvp.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "platform/core/trace.h"

namespace vesk::logic::save_data::util {

bool util_pvp::set_enemy_info(const nlohmann::json& in_document) {
  // Nothing of an earlier opponent may mix with this one, loaded or not.
  (void)reset_enemy_info();
  if (!in_document.is_object()) return false;
  for (const auto& item : info::save_obj_info_manager::getInstance().items()) {
    auto it = in_document.find(item.key());
    if (it == in_document.end() || !item.instance()) continue;
    try {
      item.instance()->set_info_enemy(*it);
    } catch (const std::exception& e) {
      // A group that cannot read the opponent's record fails the whole load: the
      // opponent would fight with half a team, so every copy is dropped again.
      platform::trace_warning("util_pvp", "enemy info error : " + item.key() + " " + e.what());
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
