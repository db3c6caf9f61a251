#pragma once
// The gacha menu (the pick shop home, popup 33); its badge is lit while a free pet pick ticket or an equipment pick
// card is held.
#include <memory>

#include "stages/world/game_ui/menu/menu_abstract.h"

namespace vesk::stages::world::game_ui::menu {

class menu_gacha : public menu_abstract {
 public:
  static constexpr int TUTORIAL_PET_TAKE_1 = 4;
  static constexpr int TUTORIAL_PET_TAKE_2 = 5;
  static constexpr int TUTORIAL_EQUIPMENT = 13;
  static std::shared_ptr<menu_gacha> create(const std::shared_ptr<platform::texture>& in_texture);
  bool refresh() override;

 protected:
  menu_gacha();
  void init(const std::shared_ptr<platform::texture>& in_texture) override;
  void onClick() override;
  bool add_event() override;
};

}  // namespace vesk::stages::world::game_ui::menu
