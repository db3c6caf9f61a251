#include "stages/dungeon_expedition/bg_deco/bg_deco_list.h"

#include "stages/dungeon_expedition/bg_deco/bg_deco_cursed_door.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_enum.h"

namespace vesk::stages::dungeon_expedition::bg_deco {

bool bg_deco_list::refresh(int in_type) {
  const bool door = in_type == static_cast<int>(ingame_abstract::bg_deco::bg_deco_enum::TYPE_CURSED_DOOR);
  // The light is made only when it is not already shown.
  if (door && item() && item_type() == in_type) return true;
  return show_kind(in_type, door ? bg_deco_cursed_door::create() : nullptr);
}

}  // namespace vesk::stages::dungeon_expedition::bg_deco
