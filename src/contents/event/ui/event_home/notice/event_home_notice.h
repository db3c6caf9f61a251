#pragma once
// The notice page of the event window (tab 1): the four fixed notices (a new version,
// update news, the community cafe, the game's social page), each opening its page.
#include <memory>

#include "contents/event/ui/event_home/rows/rows_page.h"

namespace vesk::contents::event::ui::event_home::notice {

class event_home_notice : public rows::rows_page {
 public:
  static constexpr int TYPE = 1;
  static constexpr int TYPE_NEW_VERSION = 0;
  static constexpr int TYPE_UPDATE = 1;
  static constexpr int TYPE_CAFE = 2;
  static constexpr int TYPE_FB = 3;
  static constexpr double ROW_HEIGHT = 110;
  static std::shared_ptr<event_home_notice> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;

 protected:
  explicit event_home_notice(std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::event::ui::event_home::notice
