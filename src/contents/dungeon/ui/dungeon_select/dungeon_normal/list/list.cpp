#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/list.h"

#include <vector>

#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "logic/game/game_enum.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list {

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listh(in_owner, std::move(in_viewport), SPRITES, GAP, START_X) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  using ::vesk::logic::game::game_enum;
  return fill(in_atlas,
              {std::any(game_enum::GAME_TYPE_DUNGEON_FIRE_MOUNTAIN), std::any(game_enum::GAME_TYPE_DUNGEON_BOSS),
               std::any(game_enum::GAME_TYPE_DUNGEON_DRAGON), std::any(game_enum::GAME_TYPE_DUNGEON_TRIAL)});
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list
