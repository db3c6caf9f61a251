#pragma once
// The trial ready popup (kind 60), the lobby's door to the first trial: the dragon stone's
// twin for dungeon 26, open once the main dungeon's best is above 2000, its direct entry
// paid with goods 25, sending "enter_dungeon_trial". A direct entry that cannot act dims
// only its button image (its caption, star stone and price stay opaque) and says why when
// tapped.
#include "contents/dungeon/ui/dragon_stone/dragon_stone.h"

namespace vesk::contents::dungeon::ui::trial_ready {

class trial_ready : public dragon_stone::dragon_stone {
 public:
  static ::vesk::contents::dungeon::ui::dragon_stone::door_info trial_door();
  trial_ready(int in_type, bool in_is_auto_remove);
};

}  // namespace vesk::contents::dungeon::ui::trial_ready
