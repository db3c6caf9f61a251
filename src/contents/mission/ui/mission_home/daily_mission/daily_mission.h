#pragma once
// The mission window's daily mission page (tab 0): the day's missions with their progress
// and receive buttons. It fills itself at its first showing and again on every
// "event_refresh" of the daily missions while shown. Owned by the mission window.
#include <memory>

#include "contents/mission/ui/mission_home/obj/list_page.h"

namespace vesk::contents::mission::ui::mission_home::daily_mission {

class daily_mission : public ::vesk::contents::mission::ui::mission_home::obj::list_page {
 public:
  static constexpr int TYPE = 0;
  static constexpr double LIST_WIDTH = 673;
  static constexpr double LIST_HEIGHT = 537;

  static std::shared_ptr<daily_mission> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void dispose() override;

 protected:
  explicit daily_mission(std::shared_ptr<platform::texture_atlas> in_atlas)
      : list_page(TYPE, std::move(in_atlas), 0, 0, LIST_WIDTH, LIST_HEIGHT) {}
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::common::list_obj* in_holder,
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission
