#pragma once
// Tutorial 2, started in the main dungeon before a battle while the heroine can afford a
// gold level-up: the HUD's switch is put in skill mode, the player turns it to level-up
// mode and levels the heroine up from her portrait. Finishing it lets the heroine's
// automatic level-up be turned on.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_level_up : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_LEVEL_UP_MODE_BTN = -1;
  int STEP_SHOW_LEVEL_UP_MODE_BTN = -1;
  int STEP_FIND_HERO_CARD = -1;
  int STEP_SHOW_HERO_CARD = -1;
  int STEP_TALK_ZEVI_2 = -1;
  int STEP_END = -1;

  explicit type_level_up(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

// Tutorial 54, one line about the tap dragon from stage 7 on; it shares the trace tag and
// the analytics name of tutorial 2.
class type_tap_dragon : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_TALK_ZEVI_2 = -1;
  int STEP_END = -1;

  explicit type_tap_dragon(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
