#pragma once
// The lobby menu of the dungeon selection (popup 51), refused silently during a side dungeon.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_dungeon : public menu_abstract {
 public:
  static std::shared_ptr<menu_dungeon> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_dungeon();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
