#include "tutorial/logic/type/feature/type_equipment.h"

#include <nlohmann/json.hpp>

#include "contents/equipment/api/equipment_grants.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_equipment::type_equipment(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_EQUIPMENT, in_tutorial, true, "tuto_equipment", "equipment") {
  set_index();
}

bool type_equipment::set_index() {
  return number_steps({&STEP_START,
                       &STEP_FIND_MENU_BTN,
                       &STEP_SHOW_MENU_BTN,
                       &STEP_MENU_LOADING,
                       &STEP_TALK_HERO,
                       &STEP_FIND_GACHA_MENU,
                       &STEP_SHOW_GACHA_MENU,
                       &STEP_POPUP_LOADING,
                       &STEP_FIND_GATE_EQUIPMENT,
                       &STEP_SHOW_GATE_EQUIPMENT,
                       &STEP_POPUP_LOADING_2,
                       &STEP_FIND_NORMAL_FREE_BTN,
                       &STEP_SHOW_NORMAL_FREE_BTN,
                       &STEP_POPUP_LOADING_3,
                       &STEP_TALK_HERO_2,
                       &STEP_FIND_EQUIPMENT_BRIEF_CLOSE_BTN,
                       &STEP_SHOW_EQUIPMENT_BRIEF_CLOSE_BTN,
                       &STEP_FIND_NORMAL_FREE_BTN_2,
                       &STEP_SHOW_NORMAL_FREE_BTN_2,
                       &STEP_POPUP_LOADING_4,
                       &STEP_TALK_HERO_3,
                       &STEP_FIND_EQUIPMENT_BRIEF_CLOSE_BTN_2,
                       &STEP_SHOW_EQUIPMENT_BRIEF_CLOSE_BTN_2,
                       &STEP_FIND_PICK_SHOP_CLOSE_BTN,
                       &STEP_SHOW_PICK_SHOP_CLOSE_BTN,
                       &STEP_FIND_HERO_MENU,
                       &STEP_SHOW_HERO_MENU,
                       &STEP_POPUP_LOADING_5,
                       &STEP_FIND_EQUIPMENT_SLOT,
                       &STEP_SHOW_EQUIPMENT_SLOT,
                       &STEP_FIND_DISASSEMBLE_BTN,
                       &STEP_SHOW_DISASSEMBLE_BTN,
                       &STEP_POPUP_LOADING_6,
                       &STEP_FIND_DISASSEMBLE_BTN_2,
                       &STEP_SHOW_DISASSEMBLE_BTN_2,
                       &STEP_TALK_HERO_4,
                       &STEP_FIND_DISASSEMBLE_CLOSE_BTN,
                       &STEP_SHOW_DISASSEMBLE_CLOSE_BTN,
                       &STEP_FIND_EQUIPMENT_SLOT_2,
                       &STEP_SHOW_EQUIPMENT_SLOT_2,
                       &STEP_FIND_REINFORCEMENT_BTN,
                       &STEP_SHOW_REINFORCEMENT_BTN,
                       &STEP_POPUP_LOADING_7,
                       &STEP_TALK_HERO_6,
                       &STEP_FIND_REINFORCEMENT_CONFIRM_BTN,
                       &STEP_SHOW_REINFORCEMENT_CONFIRM_BTN,
                       &STEP_TALK_HERO_7,
                       &STEP_FIND_REINFORCEMENT_CLOSE_BTN,
                       &STEP_SHOW_REINFORCEMENT_CLOSE_BTN,
                       &STEP_FIND_HERO_MANAGE_CLOSE_BTN,
                       &STEP_SHOW_HERO_MANAGE_CLOSE_BTN,
                       &STEP_FIND_MENU_CLOSE_BTN,
                       &STEP_SHOW_MENU_CLOSE_BTN,
                       &STEP_END});
}

bool type_equipment::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  using e = tutorial_enum;
  if (ask_listed(in_step, {{STEP_FIND_MENU_BTN, e::STATE_FIND_MENU_BTN},
                           {STEP_FIND_GACHA_MENU, e::STATE_FIND_GACHA_MENU},
                           {STEP_FIND_GATE_EQUIPMENT, e::STATE_FIND_GATE_EQUIPMENT},
                           {STEP_FIND_NORMAL_FREE_BTN, e::STATE_FIND_BUY_BTN},
                           {STEP_FIND_EQUIPMENT_BRIEF_CLOSE_BTN, e::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_NORMAL_FREE_BTN_2, e::STATE_FIND_BUY_BTN},
                           {STEP_FIND_EQUIPMENT_BRIEF_CLOSE_BTN_2, e::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_PICK_SHOP_CLOSE_BTN, e::STATE_FIND_PICK_SHOP_CLOSE_BTN},
                           {STEP_FIND_HERO_MENU, e::STATE_FIND_HERO_MENU},
                           {STEP_FIND_DISASSEMBLE_BTN, e::STATE_FIND_DISASSEMBLE_BTN},
                           {STEP_FIND_DISASSEMBLE_BTN_2, e::STATE_FIND_DISASSEMBLE_BTN_IN_DISASSEMBLE_POPUP},
                           {STEP_FIND_DISASSEMBLE_CLOSE_BTN, e::STATE_FIND_CONFIRM_BTN},
                           {STEP_FIND_REINFORCEMENT_BTN, e::STATE_FIND_REINFORCEMENT_BTN},
                           {STEP_FIND_REINFORCEMENT_CONFIRM_BTN, e::STATE_FIND_REINFORCEMENT_DO_BTN},
                           {STEP_FIND_REINFORCEMENT_CLOSE_BTN, e::STATE_FIND_REINFORCEMENT_CLOSE_BTN},
                           {STEP_FIND_HERO_MANAGE_CLOSE_BTN, e::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_MENU_CLOSE_BTN, e::STATE_FIND_MENU_CLOSE_BTN}}))
    return true;
  if (say_listed(in_step,
                 {{STEP_TALK_HERO, lang_enum::TUTO_EQUIPMENT_2},
                  {STEP_TALK_HERO_2, lang_enum::TUTO_EQUIPMENT_3},
                  {STEP_TALK_HERO_3, lang_enum::TUTO_EQUIPMENT_4},
                  {STEP_TALK_HERO_4, lang_enum::TUTO_EQUIPMENT_5},
                  {STEP_TALK_HERO_6, lang_enum::TUTO_EQUIPMENT_6},
                  {STEP_TALK_HERO_7, lang_enum::TUTO_EQUIPMENT_7}},
                 true))
    return true;
  if (in_step == STEP_START) {
    start_step();
    // Given and recorded together, before the player can do anything.
    ::vesk::contents::equipment::api::grants().take_card(CARD_TYPE_WEAPON_PREMIUM, CARD_COUNT, true);
    save();
    next_step(START_DELAY_MS);
  } else if (in_step == STEP_FIND_EQUIPMENT_SLOT || in_step == STEP_FIND_EQUIPMENT_SLOT_2) {
    ask(e::STATE_FIND_SLOT, EQUIPMENT_INDEX_FOR_TUTO);
  } else if (in_step == STEP_MENU_LOADING || in_step == STEP_POPUP_LOADING || in_step == STEP_POPUP_LOADING_2 ||
             in_step == STEP_POPUP_LOADING_3 || in_step == STEP_POPUP_LOADING_4 || in_step == STEP_POPUP_LOADING_5 ||
             in_step == STEP_POPUP_LOADING_6 || in_step == STEP_POPUP_LOADING_7) {
    block();
  } else {
    if (in_step == STEP_SHOW_MENU_BTN) say(lang_enum::TUTO_EQUIPMENT_1, false);
    point(in_data);
  }
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
