#include "obj/hero/ui/state/state_dead_pvp.h"

#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"

namespace vesk::obj::hero::ui::state {

void state_dead_pvp::on_execute(::vesk::obj::unit::unit& in_unit, double in_elapsed) {
  if (in_unit.team() == ::vesk::obj::unit::unit_enum::TEAM_MY) in_unit.update_cooltime(in_elapsed);
}

}  // namespace vesk::obj::hero::ui::state
