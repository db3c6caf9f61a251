#include "contents/event/logic/attendance/attendance_manager.h"

#include "contents/event/logic/attendance/attendance_connect_manager.h"
#include "contents/event/logic/attendance/attendance_data.h"
#include "contents/event/logic/attendance/local_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/handed_once.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::event::logic::attendance {

attendance_manager& attendance_manager::getInstance() {
  static attendance_manager instance;
  return instance;
}

bool attendance_manager::reset() {
  did_receive_reward_ = false;
  return true;
}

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
  if (!rewards.take_using_data(&r, true, true)) return false;
  did_receive_reward_ = true;
  vesk::logic::user::handed_once::taken();
  using vesk::logic::lang::lang_manager;
  using btn = vesk::ui::popup::gpu::common_popup_btn_data;
  const std::string msg =
      lang_manager::fill(lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::ATTENDANCE_REWARD),
                         {rewards.str_reward(r.type(), r.index(), r.value())});
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup("", msg,
                                                                             {btn{btn::INDEX_CONFIRM, nullptr, ""}});
  return true;
}

void attendance_manager::clear() {
  did_receive_reward_ = false;
  current_day_ = -1;
  remove_event_listeners();
}

}  // namespace vesk::contents::event::logic::attendance
