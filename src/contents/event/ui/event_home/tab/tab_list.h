#pragma once
// The event window's tab bar: events, notices, attendance and the message box, left to
// right. Owned by the event window.
#include <memory>

#include "ui/common/tab/tab_list_abstract.h"

namespace vesk::contents::event::ui::event_home::tab {

class tab_list : public ::vesk::ui::common::tab::tab_list_abstract {
 public:
  static constexpr int TAB_EVENT = 0;
  static constexpr int TAB_NOTICE = 1;
  static constexpr int TAB_ATTENDANCE = 2;
  static constexpr int TAB_MESSAGE = 3;
  static constexpr double GAP = 206;
  static std::shared_ptr<tab_list> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  tab_list() = default;
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::event::ui::event_home::tab
