#pragma once
// The event page of the event window (tab 0): one row per community event (the cafe, the
// "like" page and, except on iOS, the maker's other game), each with its reward and a
// button to the event's page, or its done mark once the reward was taken. Leaving for the
// page marks the event pending, so that the return to the game grants it. Redraws the row
// of the event that "refresh" of the event manager names.
#include <memory>

#include "contents/event/ui/event_home/rows/rows_page.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::event::ui::event_home::event {

class event_home_event : public rows::rows_page {
 public:
  static constexpr int TYPE = 0;
  static constexpr int TYPE_CAFE = 0;
  static constexpr int TYPE_LIKE = 1;
  static constexpr int TYPE_GH = 2;
  static constexpr int TYPE_BOAST = 3;
  static constexpr double ROW_HEIGHT = 161;
  static std::shared_ptr<event_home_event> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;
  // The row of an entry kind (its key is the event's flag id).
  static rows::row_info make_row(int in_kind);

 protected:
  explicit event_home_event(std::shared_ptr<platform::texture_atlas> in_atlas);
  bool add_event() override;
  bool remove_event() override;

 private:
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::event::ui::event_home::event
