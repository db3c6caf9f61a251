/*
 * Keeps each wait as a pair of type and end time in a small vector and moves that vector to and
 * from JSON for its save group. Starting a wait drops the type's old pair, appends the new end,
 * saves, and then tells the listeners. Both time getters go through the one lookup in get_item.
 * Loading fills the vector without saving or sending an event.
 */
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/save_group_impl.h"
#include "conf.h"
#include "contents/dungeon/logic/data/save_data_dungeon_story_cooltime.h"
#include "logic/game/game_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::dungeon::logic::dungeon_story_cooltime {

namespace {

// A member name that is a whole decimal number of a type; anything else is no type.
std::optional<int32_t> parse_type(const std::string& in_name) {
  if (in_name.empty()) return std::nullopt;
  int32_t value = -1;
  const char* end = in_name.data() + in_name.size();
  const auto [ptr, ec] = std::from_chars(in_name.data(), end, value);
  // from_chars stops at the first character it can't use, so "23x" yields 23 with ptr short of the
  // end and is refused here. Too large a number sets ec, and "-1" parses but fails the sign test.
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

dungeon_story_cooltime_info_manager& dungeon_story_cooltime_info_manager::getInstance() {
  static dungeon_story_cooltime_info_manager instance;
  // Joined once, on the first call; the lambda needs no capture because the instance is static.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

double dungeon_story_cooltime_info_manager::cooltime_sec() {
  return conf::is_test() ? COOLTIME_SEC_TEST : COOLTIME_SEC;
}

bool dungeon_story_cooltime_info_manager::add_item(int32_t in_type) {
  if (in_type < 0) return false;
  // Dropping the old pair first keeps one entry per type. Passing false skips a save, since the
  // one below writes both changes together.
  remove_item(in_type, false);
  // At game clock 1000 the stored end is 4600, or 1060 with the test switch on.
  table_.emplace_back(in_type, ::vesk::logic::game::game_manager::getInstance().current_date_sec() + cooltime_sec());
  save();
  dispatch_event_with(EVENT_REFRESH_COOLTIME, in_type);
  return true;
}

bool dungeon_story_cooltime_info_manager::remove_item(int32_t in_type, bool in_is_save) {
  auto it = std::find_if(table_.begin(), table_.end(), [&](const auto& e) { return e.first == in_type; });
  if (in_type < 0 || it == table_.end()) return false;
  table_.erase(it);
  if (in_is_save) save();
  return true;
}

std::optional<double> dungeon_story_cooltime_info_manager::get_item(int32_t in_type) const {
  if (in_type < 0) return std::nullopt;
  for (const auto& [type, end] : table_)
    if (type == in_type) return end;
  return std::nullopt;
}

double dungeon_story_cooltime_info_manager::get_end_sec(int32_t in_type) const {
  return get_item(in_type).value_or(-1);
}

double dungeon_story_cooltime_info_manager::get_remain_sec(int32_t in_type) const {
  const auto end = get_item(in_type);
  if (!end) return -1;
  // Not clamped: an end of 4600 read at clock 4700 gives -100.
  return *end - ::vesk::logic::game::game_manager::getInstance().current_date_sec();
}

void dungeon_story_cooltime_info_manager::save() { (void)data::save_data_dungeon_story_cooltime::getInstance().save(); }

nlohmann::json dungeon_story_cooltime_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (const auto& [type, end] : table_) obj[std::to_string(type)] = end;
  return obj;
}

bool dungeon_story_cooltime_info_manager::load_info(const nlohmann::json* in_obj) {
  if (in_obj == nullptr || in_obj->is_null()) return false;
  // From here on the old table is gone: a value that is neither null nor an object, such as an
  // array, leaves it empty and still returns true.
  table_.clear();
  if (!in_obj->is_object()) return true;
  for (const auto& [name, value] : in_obj->items()) {
    // A name that is no decimal type names no dungeon: it is skipped, never read as one.
    const auto type = parse_type(name);
    if (!type || !value.is_number()) continue;
    // Different names can give the same type, as "23" and "023" do; removing first lets the later
    // one visited win.
    remove_item(*type, false);
    table_.emplace_back(*type, value.get<double>());
  }
  return true;
}

bool dungeon_story_cooltime_info_manager::reset() {
  table_.clear();
  save();
  return true;
}

}  // namespace vesk::contents::dungeon::logic::dungeon_story_cooltime

// The save group of these records is made here.
template vesk::contents::dungeon::logic::data::save_data_dungeon_story_cooltime&
vesk::contents::dungeon::logic::data::save_data_dungeon_story_cooltime::getInstance();
