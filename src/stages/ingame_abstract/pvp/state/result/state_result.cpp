/*
 * Passes the result fixed by the subclass's constructor to the stage on entry; an owner of another
 * type reports nothing.
 */
#include "stages/ingame_abstract/pvp/state/result/state_result.h"

#include "stages/ingame_abstract/pvp/state/pvp_state_util.h"

namespace vesk::stages::ingame_abstract::pvp::state {

void state_result::enter(common_lib::state::state_owner* in_owner) {
  if (auto* stage = stage_of(in_owner)) (void)stage->send_result(result_);
}

}  // namespace vesk::stages::ingame_abstract::pvp::state
