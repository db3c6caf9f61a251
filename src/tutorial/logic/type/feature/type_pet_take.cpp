#include "tutorial/logic/type/feature/type_pet_take.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "logic/lang/lang_enum.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;
using vesk::obj::pet::logic::pet_enum;

namespace {

// One free draw of the pick type, saved with the free draws.
void give_free_draw(int32_t in_pick_type) {
  obj::pet::logic::pet_free::pet_free_info_manager::getInstance().add_count(in_pick_type, 1);
}

}  // namespace

type_pet_take::type_pet_take(int in_type, ui::tutorial* in_tutorial, std::string in_tag, std::string in_name,
                             draw in_draw)
    : type_feature(in_type, in_tutorial, true, std::move(in_tag), std::move(in_name)), draw_(in_draw) {
  set_index();
}

bool type_pet_take::set_index() {
  // The menu's steps are left out (and stay -1) in a run without the menu.
  auto menu = [this](int& in_step) { return draw_.through_menu ? &in_step : nullptr; };
  return number_steps({&STEP_START,
                       menu(STEP_FIND_MENU_BTN),
                       menu(STEP_SHOW_MENU_BTN),
                       menu(STEP_MENU_LOADING),
                       &STEP_FIND_GACHA_MENU,
                       &STEP_SHOW_GACHA_MENU,
                       &STEP_POPUP_LOADING,
                       &STEP_SHOW_GATE_PET,
                       &STEP_POPUP_LOADING_2,
                       &STEP_SHOW_FREE_BTN,
                       &STEP_PICK_ANI,
                       &STEP_POPUP_LOADING_3,
                       &STEP_FIND_PARTY_BTN,
                       &STEP_SHOW_PARTY_BTN,
                       &STEP_POPUP_LOADING_4,
                       &STEP_FIND_MEMBER_CHANGE_BTN,
                       &STEP_SHOW_PARTY_CHANGE_BTN,
                       &STEP_FIND_PET_MANAGE_CLOSE_BTN,
                       &STEP_SHOW_PET_MANAGE_CLOSE_BTN,
                       &STEP_FIND_PICK_SHOP_CLOSE_BTN,
                       &STEP_SHOW_PICK_SHOP_CLOSE_BTN,
                       &STEP_FIND_LAST_BTN,
                       &STEP_SHOW_LAST_BTN,
                       &STEP_END});
}

bool type_pet_take::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  // The menu's steps stay -1 in a run without the menu, and no step is -1.
  if (ask_listed(in_step, {{STEP_FIND_MENU_BTN, tutorial_enum::STATE_FIND_MENU_BTN},
                           {STEP_FIND_GACHA_MENU, tutorial_enum::STATE_FIND_GACHA_MENU},
                           {STEP_FIND_PARTY_BTN, tutorial_enum::STATE_FIND_PARTY_BTN},
                           {STEP_FIND_PET_MANAGE_CLOSE_BTN, tutorial_enum::STATE_FIND_PET_MANAGE_CLOSE_BTN},
                           {STEP_FIND_PICK_SHOP_CLOSE_BTN, tutorial_enum::STATE_FIND_PICK_SHOP_CLOSE_BTN},
                           {STEP_FIND_LAST_BTN, draw_.last_request}}))
    return true;
  if (in_step == STEP_START) {
    start_step();
    // Given and recorded together, before the player can do anything.
    give_free_draw(draw_.pick_type);
    save();
    if (draw_.start_line != 0) {
      say(draw_.start_line, true);
    } else {
      next_step(START_DELAY_MS);
    }
  } else if (in_step == STEP_FIND_MEMBER_CHANGE_BTN) {
    ask(tutorial_enum::STATE_FIND_MEMBER_CHANGE_BTN, draw_.party_slot);
  } else if (in_step == STEP_MENU_LOADING || in_step == STEP_POPUP_LOADING || in_step == STEP_POPUP_LOADING_2 ||
             in_step == STEP_PICK_ANI || in_step == STEP_POPUP_LOADING_3 || in_step == STEP_POPUP_LOADING_4) {
    block();
  } else {
    if (in_step == STEP_SHOW_MENU_BTN) say(draw_.menu_line, false);
    if (in_step == STEP_SHOW_PET_MANAGE_CLOSE_BTN && draw_.pet_manage_close_line != 0)
      say(draw_.pet_manage_close_line, false);
    point(in_data);
  }
  return true;
}

type_pet_take_1::type_pet_take_1(ui::tutorial* in_tutorial)
    : type_pet_take(tutorial_enum::TYPE_PET_TAKE_1, in_tutorial, "tuto_pet_take_1", "pet_take_1",
                    {.pick_type = pet_enum::PICK_TYPE_PREMIUM,
                     .party_slot = 0,
                     .start_line = lang_enum::TUTO_PET_TAKE_1,
                     .through_menu = false,
                     .menu_line = 0,
                     .last_request = tutorial_enum::STATE_FIND_START_BTN,
                     .pet_manage_close_line = 0}) {}

type_pet_take_2::type_pet_take_2(ui::tutorial* in_tutorial)
    : type_pet_take(tutorial_enum::TYPE_PET_TAKE_2, in_tutorial, "tuto_pet_take_2", "pet_take_2",
                    {.pick_type = pet_enum::PICK_TYPE_NORMAL,
                     .party_slot = 1,
                     .start_line = 0,
                     .through_menu = true,
                     .menu_line = lang_enum::TUTO_PET_TAKE_2_1,
                     .last_request = tutorial_enum::STATE_FIND_MENU_CLOSE_BTN,
                     .pet_manage_close_line = lang_enum::TUTO_PET_TAKE_2_2}) {}

type_pet_card::type_pet_card(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_PET_CARD, in_tutorial, false, "tuto_pet_card", "pet_card") {
  set_index();
}

bool type_pet_card::set_index() { return number_steps({&STEP_START, &STEP_END}); }

bool type_pet_card::set_step(int in_step, const std::any&) {
  if (!check_step(in_step)) return false;
  track("start");
  say(lang_enum::TUTO_PET_CARD_1, true);
  return true;
}

}  // namespace vesk::tutorial::logic::type::feature
