#pragma once
// The row of the owned buff animals' icons (55 px apart) one line below the info icons
// of the lobby and the battle HUD. It listens to nothing: its owner rebuilds it when it
// resets. Owned by the HUD or lobby layer for its whole life.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::animal::ui {

class animal_buff_icon;

class animal_buff_icon_group : public platform::display_object_container {
 public:
  static constexpr double ICON_STEP = 55;

  static std::shared_ptr<animal_buff_icon_group> create();
  // Rebuilds the icons from the owned animals; hidden only without any owned animal.
  // True.
  bool refresh();
  // False hides the row; true leaves it as it is (only refresh shows it again).
  void set_visible_row(bool in_visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  const std::vector<std::shared_ptr<animal_buff_icon>>& icons() const { return icons_; }

  void dispose() override;

 protected:
  animal_buff_icon_group() = default;

 private:
  void clear_icons();
  std::vector<std::shared_ptr<animal_buff_icon>> icons_;
};

}  // namespace vesk::contents::animal::ui
