/*
 * Fetches a side's list from the battle manager and passes it on only when the joined share
 * recognises it as a field-object list.
 */
#include "obj/unit/game_obj_parts.h"

#include <memory>

#include "logic/battle/battle_manager.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit {

std::shared_ptr<unit_list> game_obj_parts::list_of_team(int in_team) {
  auto list = ::vesk::logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(in_team);
  return list && joined_game_obj_parts().is_game_obj_list(*list) ? list : nullptr;
}

}  // namespace vesk::obj::unit
