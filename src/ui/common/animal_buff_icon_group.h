#pragma once
// The row of the owned buff animals' icons (55 px apart) of the lobby and the battle HUD,
// hidden while no animal of the buff kind has buff abilities.
// TODO: the animal buff icons come with the animal screens; until then the row lists
// none and stays hidden.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::ui::common {

class animal_buff_icon_group : public platform::display_object_container {
 public:
  static constexpr double ICON_STEP = 55;
  static std::shared_ptr<animal_buff_icon_group> create();
  // Rebuilds the icons; hides the group without any. True.
  bool refresh();

 protected:
  animal_buff_icon_group() = default;
};

}  // namespace vesk::ui::common
