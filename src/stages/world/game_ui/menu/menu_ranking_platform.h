#pragma once
// The lobby menu of the game service's list of all leaderboards; a sub-menu of the platform menu.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_ranking_platform : public menu_abstract {
 public:
  static std::shared_ptr<menu_ranking_platform> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_ranking_platform();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
