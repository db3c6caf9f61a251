/*
 * Keeps one progress record per mission line and moves it through its levels. Features raise the
 * counter, which may show a completion notice; receive_reward then grants the level's reward and
 * steps the level up. The counter is never lowered by that, so one total is measured against each
 * level's goal in turn. Public calls that read or change records build them from the line table
 * first, and changes are written through the save group, which uses save_info and load_info.
 */
#include "contents/mission/logic/mission/mission_info_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/mission/logic/mission/data/local_data.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/data/save_data.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::mission::logic::mission {

mission_info_manager& mission_info_manager::getInstance() {
  static mission_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Drops the records and the built flag without saving, so the next access builds fresh ones from
// the table.
void mission_info_manager::clear() {
  items_.reset();
  built_ = false;
}

void mission_info_manager::ensure_built() {
  if (!built_) build();
}

void mission_info_manager::build() {
  // Set even if the table gives no rows, so an empty table is not walked again on every call.
  built_ = true;
  items_.reset();
  auto& lines = data::base_local_data::getInstance();
  for (int32_t row : lines.rows()) {
    const auto base = lines.get_data(row);
    // Records are keyed by the row's own id and not by its position, since features and saves use
    // the id. Each starts at level 1 with counter 0.
    if (base && base->index() >= 0) (void)items_.add(base->index(), std::make_shared<mission_info>(base->index()));
  }
}

// Null for a negative id or a line without a record; a lookup never creates one.
std::shared_ptr<mission_info> mission_info_manager::get_info(int32_t in_index) {
  ensure_built();
  return in_index < 0 ? nullptr : items_.get<mission_info>(in_index);
}

// Used by the methods that raise a counter: an id without a record gets a new one here, so the
// progress has somewhere to go. Callers rule out negative ids first.
std::shared_ptr<mission_info> mission_info_manager::take_info(int32_t in_index) {
  auto info = get_info(in_index);
  if (info) return info;
  info = std::make_shared<mission_info>(in_index);
  (void)items_.add(in_index, info);
  return info;
}

int32_t mission_info_manager::get_value(int32_t in_index) {
  const auto info = get_info(in_index);
  return info ? info->value() : 0;
}

// Works on the record alone, so a caller that already holds one needs no second lookup. Reaching
// the goal exactly is enough: a counter of 10 meets a goal of 10.
bool mission_info_manager::is_enable_receive_reward_using_info(const mission_info* in_info) {
  if (!in_info || in_info->did_complete()) return false;
  const auto row = mission_manager::getInstance().get_data_using_lv(in_info->base_index(), in_info->level());
  return row && in_info->value() >= row->clear_value();
}

bool mission_info_manager::is_enable_receive_reward(int32_t in_index) {
  const auto info = get_info(in_index);
  return info && is_enable_receive_reward_using_info(info.get());
}

// Stops at the first line with a level ready to receive.
bool mission_info_manager::has_enable_receive_reward() {
  ensure_built();
  for (int32_t index : items_.index_vec())
    if (is_enable_receive_reward_using_info(items_.get<mission_info>(index).get())) return true;
  return false;
}

std::vector<int32_t> mission_info_manager::index_vec() {
  ensure_built();
  return items_.index_vec();
}

// Adds to the running total; zero and negative amounts are refused, so the counter cannot go down
// here.
bool mission_info_manager::add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) {
  if (in_index < 0 || in_value < 1) return false;
  auto info = take_info(in_index);
  // Taken before the change so that the notice appears only on the step that reaches the goal.
  // With a goal of 10, going from 9 to 12 shows it, and going from 12 to 13 does not.
  const bool before = is_enable_receive_reward_using_info(info.get());
  // A counter that would pass the largest whole number stays at it.
  const int64_t sum = static_cast<int64_t>(info->value()) + in_value;
  // The sum is made in 64 bits because two large int32_t values could overflow: 2147483640 + 100
  // is stored as 2147483647.
  info->set_value(sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum));
  if (in_need_refresh) dispatch_refresh();
  if (in_is_save) (void)save();
  if (!before && is_enable_receive_reward_using_info(info.get())) show_complete_notice(in_index);
  return true;
}

// For counters that hold a best value instead of a sum. The new value replaces the old one, and no
// refresh event is sent from here.
bool mission_info_manager::set_value(int32_t in_index, int32_t in_value, bool in_need_save) {
  if (in_index < 0 || in_value < 1) return false;
  auto info = take_info(in_index);
  // A lower value is refused and nothing is saved; an equal one is accepted and returns true.
  if (in_value < info->value()) return false;
  const bool before = is_enable_receive_reward_using_info(info.get());
  info->set_value(in_value);
  if (in_need_save) (void)save();
  if (!before && is_enable_receive_reward_using_info(info.get())) show_complete_notice(in_index);
  return true;
}

// Needs both the line's row, for its name, and the notice text; without either, nothing is shown
// and the progress stays counted.
void mission_info_manager::show_complete_notice(int32_t in_index) {
  const auto base = mission_manager::getInstance().get_base_data(in_index);
  if (!base) return;
  using vesk::logic::lang::lang_manager;
  const std::string& text = lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::MISSION_COMPLETE_NOTICE);
  if (text.empty()) return;
  (void)vesk::logic::notice::notice_manager::getInstance().show_notice_mission_complete(
      lang_manager::fill(text, {base->name()}), in_index);
}

// Receives one level per call. With goals 10, 20 and 50 and a counter of 25, two calls succeed and
// the third is refused until the counter reaches 50.
bool mission_info_manager::receive_reward(int32_t in_index) {
  const auto info = get_info(in_index);
  if (!info || info->did_complete()) return false;
  const auto row = mission_manager::getInstance().get_data_using_lv(in_index, info->level());
  if (!row || info->value() < row->clear_value() || !row->reward()) return false;
  // A reference into the row; the local row pointer keeps it valid for the notice below, after the
  // level has moved on.
  const auto& reward = *row->reward();
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  // A refused grant (a full inventory, say) leaves the level to be received again.
  if (!rewards.take(reward.type(), reward.index(), reward.value(), {}, false)) return false;
  // Raised only after the grant succeeded and before the save, so the stored level already counts
  // this reward as received.
  info->set_level(info->level() + 1);
  (void)save();
  (void)rewards.show_notice_using_data(&reward);
  // Sent last, so listeners that read the record see the new level.
  dispatch_refresh();
  return true;
}

bool mission_info_manager::save() {
  (void)data::save_data::getInstance().save();
  return true;
}

// Replaces every record with a new one and saves that state, unlike clear(), which leaves the save
// alone. Pointers from earlier get_info calls then refer to records no longer held here.
bool mission_info_manager::reset() {
  build();
  (void)save();
  return true;
}

void mission_info_manager::dispatch_refresh() { dispatch_event_with(EVENT_REFRESH, {}); }

nlohmann::ordered_json mission_info_manager::save_info() {
  ensure_built();
  // An ordered object keeps the table order; a plain json object would sort the keys as text and
  // put "10" before "2".
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (int32_t index : items_.index_vec())
    if (const auto info = items_.get<mission_info>(index)) out[std::to_string(index)] = info->save_info();
  return out;
}

bool mission_info_manager::load_info(const nlohmann::ordered_json& in_obj) {
  // The copy loses the stored order, which does no harm because each entry is matched to its
  // record by id.
  const nlohmann::json plain = in_obj;
  return load_info(&plain);
}

bool mission_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // The records must exist before the entries are matched, or every line would count as unknown
  // and be dropped.
  ensure_built();
  // Every entry is checked before any is taken: an unreadable record changes nothing.
  common_lib::save_data::record_reader r(in_obj);
  // Pairs each live record with the values read for it, so that they can be copied over once the
  // whole input has passed.
  std::vector<std::pair<std::shared_ptr<mission_info>, mission_info>> read;
  r.for_each_indexed("the mission line", [&](int32_t in_index, const nlohmann::json& in_entry) {
    mission_info loaded(in_index);
    // Comes before the table lookup, so an unreadable entry fails the load even when its line is
    // unknown.
    if (!loaded.load_info(in_entry)) return false;
    // Lines the table does not have are ignored.
    if (auto info = items_.get<mission_info>(in_index)) read.emplace_back(std::move(info), loaded);
    return true;
  });
  if (!r.ok()) return false;
  // Nothing in this loop can fail, so the values go in together. Lines absent from the input keep
  // their present values.
  for (auto& [info, loaded] : read) {
    info->set_value(loaded.value());
    info->set_level(loaded.level());
  }
  return true;
}

}  // namespace vesk::contents::mission::logic::mission

// The save group of the mission lines is made here.
template vesk::contents::mission::logic::mission::data::save_data&
vesk::contents::mission::logic::mission::data::save_data::getInstance();
