#pragma once
// The row of the active buff dolls' icons (55 px apart, each with its time left) of the
// lobby and the battle HUD's icon rows, hidden while no doll is active.
// TODO: the buff doll records and their icons come with the buff doll feature; until
// then no doll is active and the group stays hidden.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::common {

class buff_doll_icon_group : public platform::display_object_container {
 public:
  static constexpr double ICON_STEP = 55;
  static std::shared_ptr<buff_doll_icon_group> create();
  // Rebuilds the icons; hides the group without any. True.
  bool refresh();

 protected:
  buff_doll_icon_group() = default;
};

}  // namespace vesk::ui::common
