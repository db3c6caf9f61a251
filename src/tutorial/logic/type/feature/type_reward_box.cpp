#include "tutorial/logic/type/feature/type_reward_box.h"

#include <nlohmann/json.hpp>

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_reward_box::type_reward_box(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_REWARD_BOX, in_tutorial, true, "reward_box", "reward_box") {
  set_index();
}

bool type_reward_box::set_index() {
  return number_steps({&STEP_START,
                       &STEP_FIND_REWARD_BOX_BTN,
                       &STEP_SHOW_REWARD_BOX_BTN,
                       &STEP_POPUP_LOADING,
                       &STEP_TALK_ZEVI_1,
                       &STEP_FIND_REWARD_BOX_ITEM,
                       &STEP_SHOW_REWARD_BOX_ITEM,
                       &STEP_POPUP_LOADING_2,
                       &STEP_TALK_ZEVI_2,
                       &STEP_FIND_USE_STAR_STONE_BTN,
                       &STEP_SHOW_USE_STAR_STONE_BTN,
                       &STEP_POPUP_LOADING_3,
                       &STEP_TALK_ZEVI_3,
                       &STEP_FIND_REWARD_BOX_REWARD_CONFIRM_BTN,
                       &STEP_SHOW_REWARD_BOX_REWARD_CONFIRM_BTN,
                       &STEP_FIND_REWARD_BOX_INVEN_CLOSE_BTN,
                       &STEP_SHOW_REWARD_BOX_INVEN_CLOSE_BTN,
                       &STEP_FIND_MENU_BTN,
                       &STEP_SHOW_MENU_BTN,
                       &STEP_MENU_LOADING,
                       &STEP_FIND_HERO_MENU,
                       &STEP_SHOW_HERO_MENU,
                       &STEP_POPUP_LOADING_4,
                       &STEP_FIND_EQUIPMENT_SLOT,
                       &STEP_SHOW_EQUIPMENT_SLOT,
                       &STEP_FIND_EQUIP_BTN,
                       &STEP_SHOW_EQUIP_BTN,
                       &STEP_TALK_ZEVI_4,
                       &STEP_FIND_HERO_MANAGE_CLOSE_BTN,
                       &STEP_SHOW_HERO_MANAGE_CLOSE_BTN,
                       &STEP_FIND_MENU_CLOSE_BTN,
                       &STEP_SHOW_MENU_CLOSE_BTN,
                       &STEP_END});
}

bool type_reward_box::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_REWARD_BOX_BTN, tutorial_enum::STATE_FIND_REWARD_BOX_BTN},
                           {STEP_FIND_REWARD_BOX_ITEM, tutorial_enum::STATE_FIND_REWARD_BOX_ITEM},
                           {STEP_FIND_USE_STAR_STONE_BTN, tutorial_enum::STATE_FIND_REWARD_BOX_USE_STAR_STONE_BTN},
                           {STEP_FIND_REWARD_BOX_REWARD_CONFIRM_BTN, tutorial_enum::STATE_FIND_CONFIRM_BTN},
                           {STEP_FIND_REWARD_BOX_INVEN_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_MENU_BTN, tutorial_enum::STATE_FIND_MENU_BTN},
                           {STEP_FIND_HERO_MENU, tutorial_enum::STATE_FIND_HERO_MENU},
                           {STEP_FIND_EQUIP_BTN, tutorial_enum::STATE_FIND_EQUIP_BTN},
                           {STEP_FIND_HERO_MANAGE_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_MENU_CLOSE_BTN, tutorial_enum::STATE_FIND_MENU_CLOSE_BTN}}))
    return true;
  if (in_step == STEP_START) {
    start_step();
    next_step(START_DELAY_MS);
  } else if (in_step == STEP_SHOW_REWARD_BOX_BTN) {
    say(lang_enum::TUTO_REWARD_BOX_1, false);
    point(in_data);
  } else if (in_step == STEP_POPUP_LOADING || in_step == STEP_POPUP_LOADING_2 || in_step == STEP_POPUP_LOADING_3 ||
             in_step == STEP_MENU_LOADING || in_step == STEP_POPUP_LOADING_4) {
    block();
  } else if (in_step == STEP_TALK_ZEVI_1) {
    say(lang_enum::TUTO_REWARD_BOX_2, true);
  } else if (in_step == STEP_TALK_ZEVI_2) {
    say(lang_enum::TUTO_REWARD_BOX_3, true);
  } else if (in_step == STEP_SHOW_USE_STAR_STONE_BTN) {
    // Recorded before the free opening can be tapped: the box is opened and its reward
    // given inside that tap, and a run cut short after it must not start again.
    save();
    point(in_data);
  } else if (in_step == STEP_TALK_ZEVI_3) {
    say(lang_enum::TUTO_REWARD_BOX_4, true);
  } else if (in_step == STEP_TALK_ZEVI_4) {
    say(lang_enum::TUTO_REWARD_BOX_5, true);
  } else if (in_step == STEP_FIND_EQUIPMENT_SLOT) {
    ask(tutorial_enum::STATE_FIND_SLOT, EQUIPMENT_INDEX_FOR_TUTO);
  } else {
    point(in_data);
  }
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
