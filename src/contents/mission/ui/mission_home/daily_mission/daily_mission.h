#pragma once
// The mission window's daily mission page (tab 0): the day's missions with their progress
// and receive buttons. It fills itself at its first showing and again on every
// "event_refresh" of the daily missions while shown. Owned by the mission window.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::ui::common {
class list_obj;
}

namespace vesk::contents::mission::ui::mission_home::daily_mission {

class daily_mission : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 0;
  static constexpr double LIST_WIDTH = 673;
  static constexpr double LIST_HEIGHT = 537;

  static std::shared_ptr<daily_mission> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void init_etc() override;
  bool refresh() override;
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }
  void dispose() override;

 protected:
  explicit daily_mission(std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(TYPE, std::move(in_atlas)) {}
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission
