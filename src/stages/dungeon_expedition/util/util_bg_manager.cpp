#include "stages/dungeon_expedition/util/util_bg_manager.h"

#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "platform/core/clock.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_enum.h"

namespace vesk::stages::dungeon_expedition::util {

using common_lib::stage::stage_enum;

int util_bg_manager::bg_type_of(int in_stage_id) {
  if (in_stage_id < 0) return -1;
  switch (static_cast<unsigned>(in_stage_id)) {
    case stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR:
      return 302;
    case stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE:
      return 303;
    case stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM:
      return 308;
    case stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM:
      return 311;
    default:
      return -1;
  }
}

int util_bg_manager::bg_particle_of(int in_stage_id, int in_excluded) {
  if (in_stage_id == static_cast<int>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE) ||
      in_stage_id == static_cast<int>(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM))
    return 0;
  std::vector<int> types;
  for (int t : {0, 3, 1})
    if (t != in_excluded) types.push_back(t);
  return types[static_cast<std::size_t>(platform::random_int(0, static_cast<int>(types.size()) - 1))];
}

bool util_bg_manager::refresh(int in_stage_lv, bool) {
  const int stage_id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  bg_type_ = bg_type_of(stage_id);
  if (in_stage_lv != stage_lv_) {
    // Only the cursed door has a decoration: its light.
    bg_deco_type_ = stage_id == static_cast<int>(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR)
                        ? static_cast<int>(ingame_abstract::bg_deco::bg_deco_enum::TYPE_CURSED_DOOR)
                        : -1;
    bg_effect_type_ = -1;
    bg_particle_type_ = bg_particle_of(stage_id, bg_particle_type_);
    field_type_ = -1;
  }
  stage_lv_ = in_stage_lv;
  return true;
}

}  // namespace vesk::stages::dungeon_expedition::util
