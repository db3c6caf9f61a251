/*
 * Draws the star stone icon and, once its pickup flight ends, dispatches a game event for the
 * shake, so the drop needs no reference to whatever displays the counter.
 */
#include "obj/reward/ui/item/reward_star_stone.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

void reward_star_stone::init() {
  reward_pictures::add_centered(*this, logic::reward_manager::getInstance().get_texture(type_, index_), "star_stone");
}

void reward_star_stone::on_complete_hide_effect() {
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_STAT_STAR_STONE_SHAKE);
}

}  // namespace vesk::obj::reward::ui::item
