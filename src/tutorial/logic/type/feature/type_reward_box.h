#pragma once
// Tutorial 6, in a main-dungeon battle while the player holds a reward box: the box is
// opened with star stones for free and gives one fixed weapon, which the player then
// equips from hero management. The id is recorded at the step where the free opening is
// tapped, before the box is opened, so an interrupted run can never open a second free box.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_reward_box : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_REWARD_BOX_BTN = -1;
  int STEP_SHOW_REWARD_BOX_BTN = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_TALK_ZEVI_1 = -1;
  int STEP_FIND_REWARD_BOX_ITEM = -1;
  int STEP_SHOW_REWARD_BOX_ITEM = -1;
  int STEP_POPUP_LOADING_2 = -1;
  int STEP_TALK_ZEVI_2 = -1;
  int STEP_FIND_USE_STAR_STONE_BTN = -1;
  int STEP_SHOW_USE_STAR_STONE_BTN = -1;
  int STEP_POPUP_LOADING_3 = -1;
  int STEP_TALK_ZEVI_3 = -1;
  int STEP_FIND_REWARD_BOX_REWARD_CONFIRM_BTN = -1;
  int STEP_SHOW_REWARD_BOX_REWARD_CONFIRM_BTN = -1;
  int STEP_FIND_REWARD_BOX_INVEN_CLOSE_BTN = -1;
  int STEP_SHOW_REWARD_BOX_INVEN_CLOSE_BTN = -1;
  int STEP_FIND_MENU_BTN = -1;
  int STEP_SHOW_MENU_BTN = -1;
  int STEP_MENU_LOADING = -1;
  int STEP_FIND_HERO_MENU = -1;
  int STEP_SHOW_HERO_MENU = -1;
  int STEP_POPUP_LOADING_4 = -1;
  int STEP_FIND_EQUIPMENT_SLOT = -1;
  int STEP_SHOW_EQUIPMENT_SLOT = -1;
  int STEP_FIND_EQUIP_BTN = -1;
  int STEP_SHOW_EQUIP_BTN = -1;
  int STEP_TALK_ZEVI_4 = -1;
  int STEP_FIND_HERO_MANAGE_CLOSE_BTN = -1;
  int STEP_SHOW_HERO_MANAGE_CLOSE_BTN = -1;
  int STEP_FIND_MENU_CLOSE_BTN = -1;
  int STEP_SHOW_MENU_CLOSE_BTN = -1;
  int STEP_END = -1;

  // The equipment index of the item the tutorial's box gives.
  static constexpr int EQUIPMENT_INDEX_FOR_TUTO = 1;

  explicit type_reward_box(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
