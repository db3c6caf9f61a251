#pragma once
// The common part of the dungeon character bar's slots: background, picture, the
// reinforcement level ("+" and the number; the level itself is never shown) and the
// dark layer. A touch that begins on an enabled slot is a click; there is no hold, no
// repeat and no lock.
#include <string>

#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_dungeon_item : public character_info_item_abstract {
 protected:
  using character_info_item_abstract::character_info_item_abstract;

  void init() override;
  void on_touch(const platform::common_event& in_event) override;
  std::string str_lv(int in_lv, int in_reinforcement_lv) const override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
