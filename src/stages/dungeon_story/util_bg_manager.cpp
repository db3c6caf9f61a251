/*
 * Answers each refresh with the same plan, the first normal background and field without
 * decoration, and keeps only the stage level it was given.
 */
#include "stages/dungeon_story/util_bg_manager.h"

#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/ingame_abstract/field/field_enum.h"

namespace vesk::stages::dungeon_story {

bool util_bg_manager::refresh(int in_stage_lv, bool) {
  stage_lv_ = in_stage_lv;
  bg_type_ = static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_NORMAL_1);
  field_type_ = static_cast<int>(ingame_abstract::field::field_enum::TYPE_NORMAL_1);
  bg_deco_type_ = 0;
  return true;
}

}  // namespace vesk::stages::dungeon_story
