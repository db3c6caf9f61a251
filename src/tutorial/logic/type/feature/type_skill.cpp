#include "tutorial/logic/type/feature/type_skill.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_skill::type_skill(ui::tutorial* in_tutorial)
    : type_skill(tutorial_enum::TYPE_SKILL, in_tutorial, "tuto_skill", "skill",
                 {tutorial_enum::STATE_FIND_SKILL_MENU, true, lang_enum::TUTO_SKILL_1, lang_enum::TUTO_SKILL_2,
                  lang_enum::TUTO_SKILL_3}) {}

type_skill::type_skill(int in_type, ui::tutorial* in_tutorial, std::string in_tag, std::string in_name, home in_home)
    : type_feature(in_type, in_tutorial, false, std::move(in_tag), std::move(in_name)), home_(in_home) {
  set_index();
}

bool type_skill::set_index() {
  // The slot and equip steps are left out (and stay -1) in a home without them.
  auto equip = [this](int& in_step) { return home_.equips ? &in_step : nullptr; };
  return number_steps({&STEP_START,
                       &STEP_FIND_MENU_BTN,
                       &STEP_SHOW_MENU_BTN,
                       &STEP_MENU_LOADING,
                       &STEP_FIND_HOME_MENU,
                       &STEP_SHOW_HOME_MENU,
                       &STEP_POPUP_LOADING,
                       &STEP_FIND_SHOP_TAB,
                       &STEP_SHOW_SHOP_TAB,
                       &STEP_FIND_BUY_BTN,
                       &STEP_SHOW_BUY_BTN,
                       &STEP_TALK_HERO,
                       &STEP_FIND_HAVE_TAB,
                       &STEP_SHOW_HAVE_TAB,
                       equip(STEP_FIND_SLOT),
                       equip(STEP_SHOW_SLOT),
                       equip(STEP_FIND_EQUIP_BTN),
                       equip(STEP_SHOW_EQUIP_BTN),
                       &STEP_TALK_HERO_2,
                       &STEP_FIND_CLOSE_BTN,
                       &STEP_SHOW_CLOSE_BTN,
                       &STEP_FIND_MENU_CLOSE_BTN,
                       &STEP_SHOW_MENU_CLOSE_BTN,
                       &STEP_END});
}

bool type_skill::set_step(int in_step, const std::any& in_data) {
  if (!check_step(in_step)) return false;
  if (ask_listed(in_step, {{STEP_FIND_MENU_BTN, tutorial_enum::STATE_FIND_MENU_BTN},
                           {STEP_FIND_HOME_MENU, home_.menu_request},
                           {STEP_FIND_SHOP_TAB, tutorial_enum::STATE_FIND_SHOP_TAB},
                           {STEP_FIND_BUY_BTN, tutorial_enum::STATE_FIND_BUY_BTN},
                           {STEP_FIND_HAVE_TAB, tutorial_enum::STATE_FIND_HAVE_TAB},
                           {STEP_FIND_SLOT, tutorial_enum::STATE_FIND_SLOT},
                           {STEP_FIND_EQUIP_BTN, tutorial_enum::STATE_FIND_EQUIP_BTN},
                           {STEP_FIND_CLOSE_BTN, tutorial_enum::STATE_FIND_CLOSE_BTN},
                           {STEP_FIND_MENU_CLOSE_BTN, tutorial_enum::STATE_FIND_MENU_CLOSE_BTN}}))
    return true;
  if (in_step == STEP_START) {
    start_step();
    next_step(START_DELAY_MS);
  } else if (in_step == STEP_SHOW_MENU_BTN) {
    say(home_.menu, false);
    point(in_data);
  } else if (in_step == STEP_MENU_LOADING || in_step == STEP_POPUP_LOADING) {
    block();
  } else if (in_step == STEP_TALK_HERO) {
    say(home_.bought, true);
  } else if (in_step == STEP_TALK_HERO_2) {
    say(home_.equipped, true);
  } else {
    // Every other step points at the control its request found.
    point(in_data);
  }
  return true;
}

type_monster_skill::type_monster_skill(ui::tutorial* in_tutorial)
    : type_skill(tutorial_enum::TYPE_MONSTER_SKILL, in_tutorial, "tuto_monster_skill", "monster_skill",
                 {tutorial_enum::STATE_FIND_SKILL_MENU, true, lang_enum::TUTO_MONSTER_SKILL_1,
                  lang_enum::TUTO_MONSTER_SKILL_2, lang_enum::TUTO_MONSTER_SKILL_3}) {}

}  // namespace vesk::tutorial::logic::type::feature
