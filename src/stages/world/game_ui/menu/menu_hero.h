#pragma once
// The lobby menu of the heroine screen (popup 31); advances the reward box and equipment tutorials.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_hero : public menu_abstract {
 public:
  static constexpr int TUTORIAL_REWARD_BOX = 6;
  static constexpr int TUTORIAL_EQUIPMENT = 13;
  static std::shared_ptr<menu_hero> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_hero();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
