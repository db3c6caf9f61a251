#pragma once
// The lobby menu of the animal home (popup 101).
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_animal : public menu_abstract {
 public:
  static std::shared_ptr<menu_animal> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_animal();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
