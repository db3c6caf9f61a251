#pragma once
// Tutorials 4 and 5, the first and the second pet draw. 4 runs in the lobby after the
// opening; 5 in a main-dungeon battle from stage 9, through the battle menu. Each gives
// one free draw (premium for 4, normal for 5) and records its id in its first step,
// before the player can act, so an interrupted run is never offered again and the draw
// stays with the player. The player then draws the pet from the pick shop's pet tab and
// puts it in the party (slot 0 for 4, slot 1 for 5) from pet management.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_pet_take_1 : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_GACHA_MENU = -1;
  int STEP_SHOW_GACHA_MENU = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_SHOW_GATE_PET = -1;
  int STEP_POPUP_LOADING_2 = -1;
  int STEP_SHOW_PREMIUM_FREE_BTN = -1;
  int STEP_PICK_ANI = -1;
  int STEP_POPUP_LOADING_3 = -1;
  int STEP_FIND_PARTY_BTN = -1;
  int STEP_SHOW_PARTY_BTN = -1;
  int STEP_POPUP_LOADING_4 = -1;
  int STEP_FIND_MEMBER_CHANGE_BTN = -1;
  int STEP_SHOW_PARTY_CHANGE_BTN = -1;
  int STEP_FIND_PET_MANAGE_CLOSE_BTN = -1;
  int STEP_SHOW_PET_MANAGE_CLOSE_BTN = -1;
  int STEP_FIND_PICK_SHOP_CLOSE_BTN = -1;
  int STEP_SHOW_PICK_SHOP_CLOSE_BTN = -1;
  int STEP_FIND_START_BTN = -1;
  int STEP_SHOW_START_BTN = -1;
  int STEP_END = -1;

  // The party slot the drawn pet is put in.
  static constexpr int PARTY_SLOT = 0;

  explicit type_pet_take_1(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

class type_pet_take_2 : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_MENU_BTN = -1;
  int STEP_SHOW_MENU_BTN = -1;
  int STEP_MENU_LOADING = -1;
  int STEP_FIND_GACHA_MENU = -1;
  int STEP_SHOW_GACHA_MENU = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_SHOW_GATE_PET = -1;
  int STEP_POPUP_LOADING_2 = -1;
  int STEP_SHOW_NORMAL_FREE_BTN = -1;
  int STEP_PICK_ANI = -1;
  int STEP_POPUP_LOADING_3 = -1;
  int STEP_FIND_PARTY_BTN = -1;
  int STEP_SHOW_PARTY_BTN = -1;
  int STEP_POPUP_LOADING_4 = -1;
  int STEP_FIND_MEMBER_CHANGE_BTN = -1;
  int STEP_SHOW_PARTY_CHANGE_BTN = -1;
  int STEP_FIND_PET_MANAGE_CLOSE_BTN = -1;
  int STEP_SHOW_PET_MANAGE_CLOSE_BTN = -1;
  int STEP_FIND_PICK_SHOP_CLOSE_BTN = -1;
  int STEP_SHOW_PICK_SHOP_CLOSE_BTN = -1;
  int STEP_FIND_MENU_CLOSE_BTN = -1;
  int STEP_SHOW_MENU_CLOSE_BTN = -1;
  int STEP_END = -1;

  static constexpr int PARTY_SLOT = 1;

  explicit type_pet_take_2(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

// Tutorial 14, shown over a draw result when the drawn pet was owned already: one line
// on what the duplicate became. It leaves the shown popups open.
class type_pet_card : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_END = -1;

  explicit type_pet_card(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
