/*
 * Chooses the background type from the running tutorial alone: one for the stage-400 talk, another
 * for the prologue, and -1 otherwise. The arguments are ignored.
 */
#include "stages/story_talk/util/util_bg_manager/util_bg.h"

#include "stages/ingame_abstract/bg/bg_enum.h"
#include "stages/story_talk/util/util_bg_manager/pick_by_tutorial.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

int util_bg::refresh(int, int, int, bool) {
  return pick_by_tutorial(static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_NORMAL_4),
                          static_cast<int>(ingame_abstract::bg::bg_enum::TYPE_AARON_BATTLE));
}

}  // namespace vesk::stages::story_talk::util::util_bg_manager
