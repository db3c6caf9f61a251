#pragma once
// The lobby menu of the pet screen (popup 19) with no member change; advances the reinforcement tutorial.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_pet : public menu_abstract {
 public:
  static constexpr int TUTORIAL_REINFORCEMENT = 50;
  static std::shared_ptr<menu_pet> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_pet();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
