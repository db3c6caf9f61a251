#pragma once
// The character bar of the challenge dungeons, the expeditions, PvP and the dragon hunt
// and trial from their stage 2 on: the heroine's slot where the stage uses her and the
// party's pet slots with their skill overlays; always in skill mode, nothing levelled.
#include <memory>

#include "stages/ingame_abstract/game_ui/character_info_abstract.h"

namespace vesk::stages::ingame_abstract::game_ui {

class character_info_dungeon : public character_info_abstract {
 public:
  static std::shared_ptr<character_info_dungeon> create();

 protected:
  character_info_dungeon() = default;

  bool init_item_hero() override;
  item_ptr make_item_pet_exist(int in_pet_index) override;
};

}  // namespace vesk::stages::ingame_abstract::game_ui
