#pragma once
// The events menu (popup 13); its badge is lit while a built-in event reward is not taken.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_notice : public menu_abstract {
 public:
  static std::shared_ptr<menu_notice> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;

 protected:
  menu_notice();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
  bool add_event() override;
};

}  // namespace vesk::stages::world::game_ui::menu
