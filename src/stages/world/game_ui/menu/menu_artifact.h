#pragma once
// The lobby menu of the artifact home (popup 27); advances the artifact tutorial.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_artifact : public menu_abstract {
 public:
  static constexpr int TUTORIAL_ARTIFACT = 12;
  static std::shared_ptr<menu_artifact> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_artifact();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
