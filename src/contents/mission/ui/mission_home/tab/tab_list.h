#pragma once
// The mission window's tab bar: daily missions, mission lines and completed missions,
// 128 units apart, each followed by a separator. Owned by the mission window.
#include <memory>
#include <vector>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::contents::mission::ui::mission_home::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_DAILY_MISSION = 0;
  static constexpr int TAB_MISSION = 1;
  static constexpr int TAB_MISSION_COMPLETE = 2;
  static constexpr double GAP = 128;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void dispose() override;

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  std::vector<std::shared_ptr<platform::image>> lines_;
};

}  // namespace vesk::contents::mission::ui::mission_home::tab
