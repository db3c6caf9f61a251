#pragma once
// The row of the active buff dolls' icons (55 px apart, each with its time left) on the
// lobby's and the battle HUD's line of info icons. It counts the icons down on the doll
// clock's "sec_update" and, on the dolls' "refresh", charges the clock and rebuilds.
// Owned by the HUD or lobby layer for its whole life.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::buff_doll::ui {

class buff_doll_icon;

class buff_doll_icon_group : public platform::display_object_container {
 public:
  static constexpr double ICON_STEP = 55;

  static std::shared_ptr<buff_doll_icon_group> create();
  // Rebuilds the icons from the doll records; hidden only when no doll record exists.
  // True.
  bool refresh();
  // False hides the row; true leaves it as it is (only refresh shows it again).
  void set_visible_row(bool in_visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  const std::vector<std::shared_ptr<buff_doll_icon>>& icons() const { return icons_; }
  bool did_add_event() const { return did_add_event_; }

  void dispose() override;

 protected:
  buff_doll_icon_group() = default;

 private:
  void add_event();
  void clear_icons();
  std::vector<std::shared_ptr<buff_doll_icon>> icons_;
  bool did_add_event_ = false;
  platform::listener_handle sec_listener_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::contents::buff_doll::ui
