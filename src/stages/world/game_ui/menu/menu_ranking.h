#pragma once
// The lobby menu of the ranking boards (popup 59).
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_ranking : public menu_abstract {
 public:
  static std::shared_ptr<menu_ranking> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_ranking();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
