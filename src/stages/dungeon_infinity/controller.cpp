#include "stages/dungeon_infinity/controller.h"

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"

namespace vesk::stages::dungeon_infinity {

stage_dungeon_infinity* controller::stage_concrete() const { return dynamic_cast<stage_dungeon_infinity*>(stage()); }

bool controller::is_review_due() const {
  return contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage() >= 1;
}

}  // namespace vesk::stages::dungeon_infinity
