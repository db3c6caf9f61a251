#pragma once
// The lobby menu of the manual save (the confirmation, then popup 65); no holder places it.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_save : public menu_abstract {
 public:
  static std::shared_ptr<menu_save> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_save();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
