/*
 * Holds the decoration in the inherited item slot and decides at each refresh whether to keep,
 * build or drop it.
 */
#include "stages/dungeon_trial/bg_deco/bg_deco_list.h"

#include "stages/dungeon_trial/bg_deco/bg_deco_trial.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_enum.h"

namespace vesk::stages::dungeon_trial::bg_deco {

bg_deco_trial* bg_deco_list::trial() const { return dynamic_cast<bg_deco_trial*>(item_.get()); }

bool bg_deco_list::refresh(int in_type) {
  if (in_type != static_cast<int>(ingame_abstract::bg_deco::bg_deco_enum::TYPE_TRIAL)) {
    clear_item();
    return true;
  }
  // A repeated type 3 keeps the node as it is, so its atlas is not requested again.
  if (trial()) return true;
  clear_item();
  make_item(bg_deco_trial::create());
  return false;
}

}  // namespace vesk::stages::dungeon_trial::bg_deco
