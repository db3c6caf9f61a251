#pragma once
// Tutorial 3, in a main-dungeon battle from stage 3 on while the 3X speed buff is not
// held: it points at the game-speed control, then at the 3X offer of the speed-buff popup,
// which is free while it plays; buying it ends and records the tutorial.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_speed_buff : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_GAME_SPEED_BTN = -1;
  int STEP_SHOW_GAME_SPEED_BTN = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_TALK_ZEVI_1 = -1;
  int STEP_SHOW_SPEED_3X_BTN = -1;
  int STEP_END = -1;

  explicit type_speed_buff(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
