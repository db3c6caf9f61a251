/*
 * After the base class handles the loaded model, moves the brain, if present, to idle and then
 * starts the ready animation.
 */
#include "obj/game_obj/ui/type/game_obj_tower.h"

#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::game_obj::ui::type {

void game_obj_tower::onLoadedArmatureSet(const platform::common_event& in_event) {
  game_obj::onLoadedArmatureSet(in_event);
  if (brain_) brain_->change_state(::vesk::obj::unit::unit_enum::STATE_IDLE);
  ani_ready();
}

}  // namespace vesk::obj::game_obj::ui::type
