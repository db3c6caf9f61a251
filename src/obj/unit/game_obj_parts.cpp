#include "obj/unit/game_obj_parts.h"

#include <memory>
#include <utility>

#include "logic/battle/battle_manager.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit {

namespace {

std::shared_ptr<game_obj_parts::part>& game_obj_share() {
  static std::shared_ptr<game_obj_parts::part> instance;
  return instance;
}

}  // namespace

void game_obj_parts::join(std::shared_ptr<part> in_part) { game_obj_share() = std::move(in_part); }

game_obj_parts::part& game_obj_parts::joined() {
  static part absent;
  return game_obj_share() ? *game_obj_share() : absent;
}

std::shared_ptr<unit_list> game_obj_parts::list_of_team(int in_team) {
  auto list = ::vesk::logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(in_team);
  return list && joined().is_game_obj_list(*list) ? list : nullptr;
}

}  // namespace vesk::obj::unit
