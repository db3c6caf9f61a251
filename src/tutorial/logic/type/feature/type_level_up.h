#pragma once
// Tutorial 2, started in the main dungeon before a battle while the heroine can afford a
// gold level-up: the HUD's switch is put in skill mode, the player turns it to level-up
// mode and levels the heroine up from her portrait. Finishing it lets the heroine's
// automatic level-up be turned on.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_level_up : public type_feature {
 public:
  explicit type_level_up(ui::tutorial* in_tutorial);
};

// Tutorial 54, one line about the tap dragon from stage 7 on, with the dragon lit and
// pointed at; it shares the trace tag and the analytics name of tutorial 2. A run the idle
// skip ends is recorded as well: the one line was on show for a minute, and a player who
// never touched it would otherwise meet it again at every start.
class type_tap_dragon : public type_feature {
 public:
  explicit type_tap_dragon(ui::tutorial* in_tutorial);
};

}  // namespace vesk::tutorial::logic::type::feature
