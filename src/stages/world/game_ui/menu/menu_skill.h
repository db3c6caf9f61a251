#pragma once
// The lobby menu of the skill home (popup 26); advances the skill tutorials.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_skill : public menu_abstract {
 public:
  static constexpr int TUTORIAL_SKILL = 10;
  static constexpr int TUTORIAL_MONSTER_SKILL = 11;
  static std::shared_ptr<menu_skill> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_skill();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
