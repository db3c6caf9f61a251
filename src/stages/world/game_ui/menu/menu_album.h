#pragma once
// The lobby menu of the equipment album (popup 121).
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_album : public menu_abstract {
 public:
  static std::shared_ptr<menu_album> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  menu_album();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
