#pragma once
// Tutorial 50, in the lobby while the player holds a rebirth point: the heroine is
// reinforced from her card, then one pet from its card in pet management, both for free
// while the tutorial plays; then the player is led to the start button.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_reinforcement : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_HERO = -1;
  int STEP_SHOW_HERO = -1;
  int STEP_POPUP_LOADING_2 = -1;
  int STEP_FIND_REINFORCEMENT_TAB = -1;
  int STEP_SHOW_REINFORCEMENT_TAB = -1;
  int STEP_TALK_HERO_1 = -1;
  int STEP_FIND_REINFORCEMENT_BTN = -1;
  int STEP_SHOW_REINFORCEMENT_BTN = -1;
  int STEP_TALK_HERO_2 = -1;
  int STEP_FIND_CLOSE_BTN = -1;
  int STEP_SHOW_CLOSE_BTN = -1;
  int STEP_FIND_PET_MENU = -1;
  int STEP_SHOW_PET_MENU = -1;
  int STEP_POPUP_LOADING_3 = -1;
  int STEP_FIND_PET = -1;
  int STEP_SHOW_PET = -1;
  int STEP_POPUP_LOADING_4 = -1;
  int STEP_FIND_PET_REINFORCEMENT_TAB = -1;
  int STEP_SHOW_PET_REINFORCEMENT_TAB = -1;
  int STEP_FIND_PET_REINFORCEMENT_BTN = -1;
  int STEP_SHOW_PET_REINFORCEMENT_BTN = -1;
  int STEP_TALK_HERO_3 = -1;
  int STEP_FIND_PET_CARD_CLOSE_BTN = -1;
  int STEP_SHOW_PET_CARD_CLOSE_BTN = -1;
  int STEP_FIND_PET_MANAGE_CLOSE_BTN = -1;
  int STEP_SHOW_PET_MANAGE_CLOSE_BTN = -1;
  int STEP_FIND_START_BTN = -1;
  int STEP_SHOW_START_BTN = -1;
  int STEP_END = -1;

  explicit type_reinforcement(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
