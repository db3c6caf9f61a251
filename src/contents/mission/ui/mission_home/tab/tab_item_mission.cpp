/*
 * Builds the mission lines' tab, whose badge follows the mission manager: refresh asks the manager
 * again whether a reward can be received and passes the answer to check_show_alarm.
 */
#include "contents/mission/ui/mission_home/tab/tab_item_mission.h"

#include "contents/mission/logic/mission/mission_info_manager.h"

namespace vesk::contents::mission::ui::mission_home::tab {

std::shared_ptr<tab_item_mission> tab_item_mission::create(unsigned in_type,
                                                           const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item_mission>(in_type);
  out->build(in_atlas, in_caption);
  // The badge is set up before the first refresh, which decides at once whether it shows.
  out->init_alarm(WIDTH - 24, -8);
  (void)out->refresh();
  return out;
}

bool tab_item_mission::refresh() {
  is_alarm_enable_ = logic::mission::mission_info_manager::getInstance().has_enable_receive_reward();
  return check_show_alarm();
}

}  // namespace vesk::contents::mission::ui::mission_home::tab
