#pragma once
// Tutorial 13, in a main-dungeon battle once the player has been reborn: two premium
// weapon cards are given and the id recorded in the first step, before the player can
// act. The player draws two weapons with them from the pick shop's equipment tab (each
// draw gives the tutorial's weapon), then in hero management disassembles one and
// reinforces the other. A run cut short is never offered again; unused cards stay.
#include "tutorial/logic/type/feature/type_feature.h"

namespace vesk::tutorial::logic::type::feature {

class type_equipment : public type_feature {
 public:
  int STEP_START = -1;
  int STEP_FIND_MENU_BTN = -1;
  int STEP_SHOW_MENU_BTN = -1;
  int STEP_MENU_LOADING = -1;
  int STEP_TALK_HERO = -1;
  int STEP_FIND_GACHA_MENU = -1;
  int STEP_SHOW_GACHA_MENU = -1;
  int STEP_POPUP_LOADING = -1;
  int STEP_FIND_GATE_EQUIPMENT = -1;
  int STEP_SHOW_GATE_EQUIPMENT = -1;
  int STEP_POPUP_LOADING_2 = -1;
  int STEP_FIND_NORMAL_FREE_BTN = -1;
  int STEP_SHOW_NORMAL_FREE_BTN = -1;
  int STEP_POPUP_LOADING_3 = -1;
  int STEP_TALK_HERO_2 = -1;
  int STEP_FIND_EQUIPMENT_BRIEF_CLOSE_BTN = -1;
  int STEP_SHOW_EQUIPMENT_BRIEF_CLOSE_BTN = -1;
  int STEP_FIND_NORMAL_FREE_BTN_2 = -1;
  int STEP_SHOW_NORMAL_FREE_BTN_2 = -1;
  int STEP_POPUP_LOADING_4 = -1;
  int STEP_TALK_HERO_3 = -1;
  int STEP_FIND_EQUIPMENT_BRIEF_CLOSE_BTN_2 = -1;
  int STEP_SHOW_EQUIPMENT_BRIEF_CLOSE_BTN_2 = -1;
  int STEP_FIND_PICK_SHOP_CLOSE_BTN = -1;
  int STEP_SHOW_PICK_SHOP_CLOSE_BTN = -1;
  int STEP_FIND_HERO_MENU = -1;
  int STEP_SHOW_HERO_MENU = -1;
  int STEP_POPUP_LOADING_5 = -1;
  int STEP_FIND_EQUIPMENT_SLOT = -1;
  int STEP_SHOW_EQUIPMENT_SLOT = -1;
  int STEP_FIND_DISASSEMBLE_BTN = -1;
  int STEP_SHOW_DISASSEMBLE_BTN = -1;
  int STEP_POPUP_LOADING_6 = -1;
  int STEP_FIND_DISASSEMBLE_BTN_2 = -1;
  int STEP_SHOW_DISASSEMBLE_BTN_2 = -1;
  int STEP_TALK_HERO_4 = -1;
  int STEP_FIND_DISASSEMBLE_CLOSE_BTN = -1;
  int STEP_SHOW_DISASSEMBLE_CLOSE_BTN = -1;
  int STEP_FIND_EQUIPMENT_SLOT_2 = -1;
  int STEP_SHOW_EQUIPMENT_SLOT_2 = -1;
  int STEP_FIND_REINFORCEMENT_BTN = -1;
  int STEP_SHOW_REINFORCEMENT_BTN = -1;
  int STEP_POPUP_LOADING_7 = -1;
  int STEP_TALK_HERO_6 = -1;
  int STEP_FIND_REINFORCEMENT_CONFIRM_BTN = -1;
  int STEP_SHOW_REINFORCEMENT_CONFIRM_BTN = -1;
  int STEP_TALK_HERO_7 = -1;
  int STEP_FIND_REINFORCEMENT_CLOSE_BTN = -1;
  int STEP_SHOW_REINFORCEMENT_CLOSE_BTN = -1;
  int STEP_FIND_HERO_MANAGE_CLOSE_BTN = -1;
  int STEP_SHOW_HERO_MANAGE_CLOSE_BTN = -1;
  int STEP_FIND_MENU_CLOSE_BTN = -1;
  int STEP_SHOW_MENU_CLOSE_BTN = -1;
  int STEP_END = -1;

  // The card type given (premium weapon card) and how many.
  static constexpr int CARD_TYPE_WEAPON_PREMIUM = 3;
  static constexpr int CARD_COUNT = 2;
  // The equipment index every draw gives while the tutorial plays; the slots asked for.
  static constexpr int EQUIPMENT_INDEX_FOR_TUTO = 26;

  explicit type_equipment(ui::tutorial* in_tutorial);
  bool set_step(int in_step, const std::any& in_data) override;

 protected:
  bool set_index() override;
};

}  // namespace vesk::tutorial::logic::type::feature
