/*
 * Chooses the field type from the running tutorial alone, with one for each of the two talks and
 * -1 otherwise; the background type passed in is ignored.
 */
#include "stages/story_talk/util/util_bg_manager/util_bg_field.h"

#include "stages/ingame_abstract/field/field_enum.h"
#include "stages/story_talk/util/util_bg_manager/pick_by_tutorial.h"

namespace vesk::stages::story_talk::util::util_bg_manager {

int util_bg_field::refresh(int, int, int, bool) {
  return pick_by_tutorial(static_cast<int>(ingame_abstract::field::field_enum::TYPE_NORMAL_10),
                          static_cast<int>(ingame_abstract::field::field_enum::TYPE_DRAGON));
}

}  // namespace vesk::stages::story_talk::util::util_bg_manager
