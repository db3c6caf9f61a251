/*
 * Keeps the day's progress per mission id and decides when a reward may be received. add_value()
 * creates records on first progress, receive_reward() pays out and marks them, and the data rows
 * supply the value to reach. Changes are stored through the save group, which uses save_info() and
 * load_info(); listeners learn of them through EVENT_REFRESH.
 */
#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/mission/logic/daily_mission/daily_mission_info.h"
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "contents/mission/logic/daily_mission/data/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::mission::logic::daily_mission {

daily_mission_info_manager& daily_mission_info_manager::getInstance() {
  static daily_mission_info_manager instance;
  // A static initializer runs once, so clear() is joined to the registry a single time however
  // often getInstance() is called.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<daily_mission_info> daily_mission_info_manager::get_info(int32_t in_index) const {
  return in_index < 0 ? nullptr : items_.get<daily_mission_info>(in_index);
}

bool daily_mission_info_manager::did_received_reward(int32_t in_index) const {
  const auto info = get_info(in_index);
  return info && info->did_receive_reward();
}

int32_t daily_mission_info_manager::get_value(int32_t in_index) const {
  const auto info = get_info(in_index);
  // A mission without a record has simply made no progress yet, so it reads as 0.
  return info ? info->value() : 0;
}

// Receivable means not received yet, a data row exists, and the counter has reached its clear
// value; a null record gives false.
bool daily_mission_info_manager::is_enable_receive_reward_using_info(const daily_mission_info* in_info) {
  if (!in_info || in_info->did_receive_reward()) return false;
  const auto row = daily_mission_manager::getInstance().get_data(in_info->index());
  return row && in_info->value() >= row->clear_value();
}

bool daily_mission_info_manager::is_enable_receive_reward(int32_t in_index) const {
  return is_enable_receive_reward_using_info(get_info(in_index).get());
}

bool daily_mission_info_manager::has_enable_receive_reward() const {
  // Only missions with a record are looked at, so an empty day gives false.
  for (int32_t index : items_.index_vec())
    if (is_enable_receive_reward(index)) return true;
  return false;
}

bool daily_mission_info_manager::add_value(int32_t in_index, int32_t in_value, bool in_need_save,
                                           bool in_need_refresh) {
  // Progress only goes up: zero and negative amounts are refused before a record is made.
  if (in_index < 0 || in_value < 1) return false;
  auto info = get_info(in_index);
  if (!info) {
    info = std::make_shared<daily_mission_info>(in_index);
    (void)items_.add(in_index, info);
  }
  // Taken before the counter changes, so the notice appears only on the step that reaches the
  // goal. With a clear value of 3, going from 2 to 3 shows it and from 3 to 4 does not.
  const bool before = is_enable_receive_reward_using_info(info.get());
  // Added in 64 bits because 2147483647 + 1 does not fit an int32_t; the counter stops at
  // INT32_MAX.
  const int64_t sum = static_cast<int64_t>(info->value()) + in_value;
  info->set_value(sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum));
  // The two flags skip only the save and the refresh; the completion notice does not depend on
  // them.
  if (in_need_save) (void)save();
  if (in_need_refresh) dispatch_refresh();
  if (!before && is_enable_receive_reward_using_info(info.get())) {
    const auto row = daily_mission_manager::getInstance().get_data(in_index);
    using vesk::logic::lang::lang_manager;
    const std::string& text =
        lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::MISSION_COMPLETE_NOTICE);
    if (row && !text.empty())
      (void)vesk::logic::notice::notice_manager::getInstance().show_notice_daily_mission_complete(
          lang_manager::fill(text, {row->name()}));
  }
  return true;
}

bool daily_mission_info_manager::receive_reward(const data::daily_mission_data* in_data) {
  if (!in_data) return false;
  const auto info = get_info(in_data->index());
  // The conditions are checked again here against the given row, so a second call on the same day
  // pays nothing.
  if (!info || info->did_receive_reward() || info->value() < in_data->clear_value()) return false;
  const auto& reward = in_data->reward();
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  // A refused grant leaves the day's reward to be received again.
  if (!rewards.take(reward.type(), reward.index(), reward.value(), {}, false)) return false;
  // Marked only after the grant went through, and saved before the listeners refresh.
  info->set_did_receive_reward(true);
  (void)save();
  (void)rewards.show_notice_using_data(&reward);
  dispatch_refresh();
  return true;
}

bool daily_mission_info_manager::save() {
  (void)data::save_data::getInstance().save();
  return true;
}

// Sends no refresh itself; the new-day code calls dispatch_refresh() after it, as it does after
// reset_again().
bool daily_mission_info_manager::reset() {
  items_.reset();
  (void)save();
  return true;
}

// Keeps only what was done since in_seen was taken, by subtracting the seen records from the
// current ones.
bool daily_mission_info_manager::reset_again(const nlohmann::json& in_seen) {
  std::vector<std::shared_ptr<daily_mission_info>> kept;
  for (int32_t index : items_.index_vec()) {
    const auto info = get_info(index);
    if (!info) continue;
    // A mission the take saw no record of had made no progress before the hand-out.
    daily_mission_info seen(index);
    // When in_seen is no object, each mission counts as seen at 0 and unreceived, so all its
    // progress is kept.
    if (in_seen.is_object())
      if (const auto it = in_seen.find(std::to_string(index)); it != in_seen.end()) (void)seen.load_info(*it);
    auto since = std::make_shared<daily_mission_info>(index);
    // Seen at 5 and now at 8 leaves 3; a copy that stands at 4 leaves 0, not -1.
    since->set_value(info->value() > seen.value() ? info->value() - seen.value() : 0);
    // A reward already received at the take belongs to the old day and is cleared; one received
    // since stays received.
    since->set_did_receive_reward(info->did_receive_reward() && !seen.did_receive_reward());
    if (since->value() > 0 || since->did_receive_reward()) kept.push_back(std::move(since));
  }
  // Emptied only now, because the loop above still reads the old records.
  items_.reset();
  for (auto& info : kept) (void)items_.add(info->index(), info);
  (void)save();
  return true;
}

void daily_mission_info_manager::dispatch_refresh() { dispatch_event_with(EVENT_REFRESH, {}); }

nlohmann::ordered_json daily_mission_info_manager::save_info() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The key is the mission id in decimal, as in {"3": {"v": 12, "d_r": false}}; reset_again()
  // looks its seen records up by the same key.
  for (int32_t index : items_.index_vec())
    if (const auto info = get_info(index)) out[std::to_string(index)] = info->save_info();
  return out;
}

bool daily_mission_info_manager::load_info(const nlohmann::ordered_json& in_obj) {
  // Copied into a plain json because the overload that does the checking takes that type.
  const nlohmann::json plain = in_obj;
  return load_info(&plain);
}

bool daily_mission_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // Every entry is checked before the day's records are replaced.
  common_lib::save_data::record_reader r(in_obj);
  std::vector<std::shared_ptr<daily_mission_info>> read;
  r.for_each_indexed("the daily mission", [&](int32_t in_index, const nlohmann::json& in_entry) {
    auto info = std::make_shared<daily_mission_info>(in_index);
    if (!info->load_info(in_entry)) return false;
    read.push_back(std::move(info));
    return true;
  });
  // One bad entry refuses the whole load, and the records held so far stay.
  if (!r.ok()) return false;
  items_.reset();
  for (auto& info : read) (void)items_.add(info->index(), info);
  return true;
}

}  // namespace vesk::contents::mission::logic::daily_mission

// The save group of the daily missions is made here.
template vesk::contents::mission::logic::daily_mission::data::save_data&
vesk::contents::mission::logic::daily_mission::data::save_data::getInstance();
