/*
 * Looks up a skill's info and its data record by the same index, then asks the given list for the
 * record's monster, with the level taken from the info.
 */
#include "stages/ingame_abstract/util/util_skill_monster.h"

#include "contents/skill/logic/info/skill_info.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "obj/monster/ui/monster_list_abstract.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"

namespace vesk::stages::ingame_abstract::util {

namespace {
constexpr int MONSTER_SKILL_MAKE_TYPE = 3;
constexpr int MONSTER_SKILL_MAKER_ID = 9999;
constexpr double OFF_SCREEN = -1000;
}  // namespace

bool util_skill_monster::make(obj::monster::ui::monster_list_abstract& in_list, int in_skill_index, bool in_is_for_ui) {
  if (in_skill_index < 0) return false;
  const auto info = contents::skill::logic::info::skill_info_manager::getInstance().get_info(in_skill_index);
  const auto data = contents::skill::logic::skill_manager::getInstance().get_data(in_skill_index);
  // All three are dereferenced below; a skill whose record carries no monster data ends here.
  if (!info || !data || !data->monster_data()) return false;
  // The list's pointer is only compared with null, so the caller learns success but does not get
  // the monster.
  return in_list.make_item(data->monster_data()->monster_index(), info->level(), 0, OFF_SCREEN, OFF_SCREEN, true, -1,
                           MONSTER_SKILL_MAKE_TYPE, MONSTER_SKILL_MAKER_ID, nullptr, in_is_for_ui, {}, 0) != nullptr;
}

}  // namespace vesk::stages::ingame_abstract::util
