#pragma once
// The daily missions' tab: a tab with a badge shown while a daily mission's reward can be
// received (never on the selected tab).
#include <memory>
#include <string>

#include "contents/mission/ui/mission_home/tab/tab_item.h"

namespace vesk::contents::mission::ui::mission_home::tab {

class tab_item_daily_mission : public tab_item {
 public:
  static std::shared_ptr<tab_item_daily_mission> create(unsigned in_type,
                                                        const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                        const std::string& in_caption);
  bool refresh() override;
  bool is_alarm_enable() const { return is_alarm_enable_; }

 protected:
  using tab_item::tab_item;
};

}  // namespace vesk::contents::mission::ui::mission_home::tab
