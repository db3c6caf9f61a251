#pragma once
// A sleeping boss (slot 16): plays "normal_talk" on entry and nothing else; with no
// cooldown advancing, neither the skill nor a unique ability starts. Only an outside
// request (the battle start's move, the side's idle or forced skill, death) ends it.
#include "obj/unit/state/unit_state_abstract.h"

namespace vesk::obj::monster_big::ui::handed {

class state_handed_sleep : public ::vesk::obj::unit::state::unit_state_abstract {
 protected:
  void on_enter(::vesk::obj::unit::unit& in_unit) override;
};

}  // namespace vesk::obj::monster_big::ui::handed
