#pragma once
// The lobby menu of the rebirth screen (popup 24); its badge is lit on refresh while a rebirth would earn points.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_rebirth : public menu_abstract {
 public:
  static constexpr int TUTORIAL_REBIRTH = 7;
  static std::shared_ptr<menu_rebirth> create(const std::shared_ptr<platform::texture>& in_texture);
  // Lights the badge when a rebirth would earn 1 point or more; true.
  bool refresh() override;

 protected:
  menu_rebirth();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
};

}  // namespace vesk::stages::world::game_ui::menu
