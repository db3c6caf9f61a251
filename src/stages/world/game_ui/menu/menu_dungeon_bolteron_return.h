#pragma once
// The bolteron return menu of the pause popup in the bolteron dungeon (popup 109); its
// badge is lit on refresh while soul stones wait for the return.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_dungeon_bolteron_return : public menu_abstract {
 public:
  static std::shared_ptr<menu_dungeon_bolteron_return> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;

 protected:
  menu_dungeon_bolteron_return();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
