/*
 * The check reads only the caster's own use count, not whether an opponent has fallen; the cast
 * leaves the rest to whoever handles the event.
 */
#include "obj/unit/skill/unit_skill_revival_opponent.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit::skill {

bool unit_skill_revival_opponent::is_enable_use() const {
  return unit_ && unit_->data() && unit_->data()->has_enough_skill_count();
}

bool unit_skill_revival_opponent::use_skill(const std::vector<unit_ptr>&, bool, effect_ptr, int, int) {
  if (!unit_) return false;
  // The team sent is the caster's own, not the opponent's.
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_REVIVAL_OPPONENT,
                                                          unit_->team());
  return true;
}

}  // namespace vesk::obj::unit::skill
