/*
 * Adds up play time and asks the game server for a new day once the total passes RESET_REQ_TIME,
 * and passes table lookups on to data::local_data. The counter is the only state here; the
 * registered clear() puts it back to 0.
 */
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"

#include "conf.h"
#include "contents/mission/logic/daily_mission/daily_mission_connect_manager.h"
#include "contents/mission/logic/daily_mission/data/local_data.h"
#include "logic/enums.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::mission::logic::daily_mission {

daily_mission_manager& daily_mission_manager::getInstance() {
  static daily_mission_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::shared_ptr<data::daily_mission_data> daily_mission_manager::get_data(int32_t in_index) {
  return data::local_data::getInstance().get_data(in_index);
}

// Called with the seconds passed since the last call. With 599.5 counted, 0.5 more gives exactly
// 600 and sends nothing; the next positive step sends.
bool daily_mission_manager::update_reset_req_time(double in_seconds) {
  // Written as a negated test so that NaN is turned away too; it would otherwise fail the
  // comparison below and send at once.
  if (!(in_seconds > 0)) return false;
  reset_req_time_ += in_seconds;
  if (reset_req_time_ <= RESET_REQ_TIME) return false;
  // Restarted whatever the send answers: offline, the next try comes after another 600 s.
  reset_req_time_ = 0;
  (void)daily_mission_connect_manager::getInstance().reset_req();
  return true;
}

std::string daily_mission_manager::pic_path() {
  return conf::cdnurl() + vesk::logic::enums::IMG_BASE_PATH + "overview_img/mission/daily.png";
}

}  // namespace vesk::contents::mission::logic::daily_mission
