#pragma once
// The lobby menu of the PvP selection (popup 125).
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_pvp : public menu_abstract {
 public:
  static std::shared_ptr<menu_pvp> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_pvp();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
