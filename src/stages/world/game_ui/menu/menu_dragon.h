#pragma once
// The dragon hunt menu (popup 25), shown while the hunt is not cleared; its badge is lit while the hunt can be fought
// and its cooldown is over.
#include <memory>

#include "stages/world/game_ui/menu/menu_challenge_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_dragon : public menu_challenge_abstract {
 public:
  static constexpr int TUTORIAL_DRAGON_STONE = 28;
  static std::shared_ptr<menu_dragon> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;

 protected:
  menu_dragon();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
