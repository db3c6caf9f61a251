#pragma once
// The heroine's slot on the dungeon character bar: her picture and reinforcement level,
// grey and lowered for the whole battle; a tap does nothing.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_dungeon_item.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_dungeon_item_hero : public character_info_dungeon_item {
 public:
  static std::shared_ptr<character_info_dungeon_item_hero> create(std::weak_ptr<character_info_abstract> in_owner);

  bool set_lv() override;
  void dispose() override;

 protected:
  explicit character_info_dungeon_item_hero(std::weak_ptr<character_info_abstract> in_owner);
  bool set_info() override;

 private:
  bool has_info_ = false;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
