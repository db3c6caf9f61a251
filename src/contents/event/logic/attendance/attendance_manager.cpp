/*
 * Keeps the reported attendance day and turns it into a reward granted through reward_manager.
 * handed_out_today records a hold for the day's reward and keeps its id in held_day_;
 * take_today_reward later grants the reward and settles that hold inside one save transaction.
 * Holds left unpaid by earlier runs go through pay_waiting_days instead. set_info has to supply a
 * day before the first two can do anything, since current_day_ starts at -1.
 */
#include "contents/event/logic/attendance/attendance_manager.h"

#include <string>
#include <utility>

#include "common_lib/save_data/save_transaction.h"
#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/attendance/attendance_data.h"
#include "contents/event/logic/attendance/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/held_goods.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::event::logic::attendance {

attendance_manager& attendance_manager::getInstance() {
  static attendance_manager instance;
  return instance;
}

// held_day_ stays as well; the uid comparisons in take_today_reward and handed_out_today keep it
// from counting for another account.
bool attendance_manager::reset() {
  did_receive_reward_ = false;
  return true;
}

// Stores the day unchecked, as its users test the range. Listeners hear of the change only through
// dispatch_refresh.
bool attendance_manager::set_info(bool in_did_receive, int32_t in_day) {
  did_receive_reward_ = in_did_receive;
  current_day_ = in_day;
  return true;
}

bool attendance_manager::dispatch_refresh() { return dispatch_event_with(EVENT_REFRESH); }

bool attendance_manager::take_today_reward(const local_data& in_table) {
  if (did_receive_reward_) return false;
  if (current_day_ < 1 || current_day_ > attendance_connect_manager::MAX_DAY) return false;
  auto row = in_table.get_data_using_day(current_day_);
  if (!row || !row->reward()) return false;
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  const auto& r = *row->reward();
  namespace handed_once = vesk::logic::user::handed_once;
  {
    // The pay and the end of its hold's wait are stored together.
    common_lib::save_data::save_transaction transaction;
    // A refused grant returns before the received flag and held_day_ change, so a later call can
    // try the same day again.
    if (!rewards.take_using_data(&r, true, true)) return false;
    did_receive_reward_ = true;
    auto& store = vesk::logic::user::util::held_goods::getInstance();
    // The id is given up here even when its hold turns out not to be usable, so no later call
    // settles it again.
    const auto held = store.find(std::exchange(held_day_, 0));
    // Only an unpaid hold of this run and of the current uid is marked paid; otherwise the grant
    // is recorded as a new good.
    if (held && !held->paid && store.handed_this_run(held->id) &&
        held->account == vesk::logic::user::user_data::getInstance().uid())
      handed_once::paid(held->id);
    else
      handed_once::taken(handed_once::good{
          "attendance", "day " + std::to_string(current_day_), {}, {{r.type(), r.index(), r.value()}}});
  }
  tell_reward(r.type(), r.index(), r.value());
  return true;
}

void attendance_manager::tell_reward(int32_t in_type, int32_t in_index, double in_value) {
  using vesk::logic::lang::lang_manager;
  using btn = vesk::ui::popup::gpu::common_popup_btn_data;
  const std::string msg =
      lang_manager::fill(lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::ATTENDANCE_REWARD),
                         {obj::reward::logic::reward_manager::getInstance().str_reward(in_type, in_index, in_value)});
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup("", msg,
                                                                             {btn{btn::INDEX_CONFIRM, nullptr, ""}});
}

void attendance_manager::handed_out_today() {
  // One hold a run for the account: a second read of the same day hands nothing out again, and
  // the day of an account that a reset in this run replaced is no hold of the new account's.
  auto& store = vesk::logic::user::util::held_goods::getInstance();
  if (held_day_ != 0 && store.handed_this_run(held_day_))
    if (const auto held = store.find(held_day_);
        held && held->account == vesk::logic::user::user_data::getInstance().uid())
      return;
  // Day 20 passes; 21 does not, nor does the -1 left by clear.
  if (current_day_ < 1 || current_day_ > attendance_connect_manager::MAX_DAY) return;
  local_data table;
  (void)table.load_data();
  auto row = table.get_data_using_day(current_day_);
  if (!row || !row->reward()) return;
  const auto& r = *row->reward();
  held_day_ = vesk::logic::user::handed_once::handed_out(
      {"attendance", "day " + std::to_string(current_day_), {}, {{r.type(), r.index(), r.value()}}});
}

void attendance_manager::pay_waiting_days() {
  for (const auto& day : vesk::logic::user::handed_once::unpaid_from_earlier_runs("attendance")) {
    // A day that is not paid gets no message, and the loop goes on to the next one.
    if (!vesk::logic::user::handed_once::pay(day)) continue;
    for (const auto& r : day.rewards) tell_reward(r.type, r.index, r.value);
  }
}

// Unlike reset, this drops the listeners too, so a window must register again to receive
// EVENT_REFRESH.
void attendance_manager::clear() {
  did_receive_reward_ = false;
  current_day_ = -1;
  held_day_ = 0;
  remove_event_listeners();
}

}  // namespace vesk::contents::event::logic::attendance
