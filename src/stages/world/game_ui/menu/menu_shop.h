#pragma once
// The lobby menu of the shop (popup 5) on its first tab.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_shop : public menu_abstract {
 public:
  static std::shared_ptr<menu_shop> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_shop();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
