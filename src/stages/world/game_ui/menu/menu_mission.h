#pragma once
// The missions menu (popup 28); its badge is lit while a mission or daily mission reward waits.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_mission : public menu_abstract {
 public:
  static constexpr int TUTORIAL_MISSION = 8;
  static std::shared_ptr<menu_mission> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;

 protected:
  menu_mission();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
  bool add_event() override;
};

}  // namespace vesk::stages::world::game_ui::menu
