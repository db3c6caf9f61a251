#include "contents/event/logic/attendance/attendance_connect_manager.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/event/logic/attendance/attendance_manager.h"
#include "contents/event/logic/event_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::event::logic::attendance {

using vesk::logic::network::PacketIDManager;

attendance_connect_manager& attendance_connect_manager::getInstance() {
  static attendance_connect_manager instance;
  return instance;
}

bool attendance_connect_manager::refresh() {
  if (is_pending_) return false;
  // The server hands the day's attendance out once, at this request: taken into records that
  // the awaited copy then replaces, it would be lost. The lobby asks again at each show.
  if (vesk::logic::user::handed_once::waits()) return false;
  // A day an earlier run was handed and never paid (its window never showed) is paid first.
  attendance_manager::getInstance().pay_waiting_days();
  auto& http = vesk::logic::network::http_connect::getInstance();
  const bool sent = http.send(
      PacketIDManager::PACKET_ATTENDANCE_REFRESH_REQ,
      vesk::logic::network::form_fields{
          {"uid", vesk::logic::user::user_data::getInstance().uid()},
          {"db_idx", std::to_string(vesk::logic::network::Session::getInstance().db_idx())}},
      [](const std::vector<std::string>& in_answer) { getInstance().on_refresh(in_answer); }, true);
  if (!sent) return false;
  is_pending_ = true;
  (void)http.set_on_drop(http.last_accepted_id(), [] { getInstance().is_pending_ = false; });
  return true;
}

void attendance_connect_manager::on_refresh(const std::vector<std::string>& in_answer) {
  is_pending_ = false;
  using reader = vesk::logic::user::util::answer_reader;
  auto status = reader::int_at(in_answer, 1);
  auto day = reader::int_at(in_answer, 2);
  // A reply without a status and a day is no news: it changes nothing.
  if (!status || !day) return;
  const bool received = *status != 1;
  auto& manager = attendance_manager::getInstance();
  manager.set_info(received, *day);
  // The read that answers the day not received hands it out: it is held until paid.
  if (!received) manager.handed_out_today();
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  if (popups.is_show(common_lib::popup::popup_enums::POPUP_EVENT)) {
    (void)manager.dispatch_refresh();
    return;
  }
  // An event window already waiting for its place shows the day as now set when it comes.
  if (popups.is_waiting(common_lib::popup::popup_enums::POPUP_EVENT)) return;
  // The answer may come late, over whatever the player opened meanwhile: the event window waits
  // for the player to be done with it and then comes on top.
  if (!received) (void)event_manager::getInstance().show_event_arrival(2);
}

}  // namespace vesk::contents::event::logic::attendance
