#include "logic/network/util/network_hooks.h"

#include <nlohmann/json.hpp>

#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/raw_save_data.h"
#include "logic/save_data/util/util_login_stage.h"
#include "platform/core/trace.h"

namespace vesk::logic::network::util {

namespace {
// Member in_member of a stand-in group's info object, or null.
const nlohmann::json* raw_member(const std::string& in_key, const std::string& in_member) {
  // Null when the group is missing, is of another type, or its info is no object. The result
  // points into the group's own info, so use it at once and don't keep it.
  const auto* item = save_data::info::save_obj_info_manager::getInstance().get_item(in_key);
  const auto* raw = item ? dynamic_cast<const save_data::raw_save_data*>(item->instance()) : nullptr;
  if (!raw || !raw->info().is_object()) return nullptr;
  auto it = raw->info().find(in_member);
  return it == raw->info().end() ? nullptr : &*it;
}
}  // namespace

network_hooks& network_hooks::getInstance() {
  static network_hooks instance;
  return instance;
}

network_hooks::network_hooks() { clear(); }

void network_hooks::clear() {
  show_popup = [](int in_kind, const std::string& in_key, const std::string&, std::function<void()>) {
    platform::trace("session", "popup " + std::to_string(in_kind) + " " + in_key + " (no popup layer)");
    return false;
  };
  hide_all_popups = [] {};
  // -1 is neither the lobby (1) nor the login stage (2).
  current_stage_id = [] { return int32_t{-1}; };
  change_stage = [](int32_t) { return false; };
  tutorial_end = [] { return false; };
  exit_game = [] {};
  // Until the pet records exist the pet group keeps its info object as it was loaded,
  // so the document's pets always match it.
  pet_check_exception_save = [](const nlohmann::json*) { return false; };
  // Until the pet and dungeon records exist their stand-in groups answer.
  pet_count = [] {
    const nlohmann::json* pets = raw_member("pet_v2", "i");
    int32_t n = 0;
    // Members set to null don't count: {"1": {}, "2": null} gives 1.
    if (pets && pets->is_object())
      for (const auto& [k, v] : pets->items())
        if (!v.is_null()) ++n;
    return n;
  };
  dungeon_current_stage = [](int32_t in_index) {
    const nlohmann::json* dungeons = raw_member("dungeon", "i");
    if (!dungeons || !dungeons->is_object()) return int32_t{0};
    auto it = dungeons->find(std::to_string(in_index));
    if (it == dungeons->end() || !it->is_object()) return int32_t{0};
    auto cs = it->find("c_s");
    if (cs == it->end() || !cs->is_number()) return int32_t{0};
    const double v = cs->get<double>();
    // Clamped before the cast, because converting a double outside the int32_t range is undefined:
    // 3e9 gives 2147483647, and 7.9 gives 7.
    return v >= 2147483647.0    ? int32_t{2147483647}
           : v <= -2147483648.0 ? int32_t{-2147483647 - 1}
                                : static_cast<int32_t>(v);
  };
  save_data_get = [] { return save_data::util::util_login_stage::fetch_document(); };
}

}  // namespace vesk::logic::network::util
