#include "tutorial/logic/type/feature/type_level_up.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_level_up::type_level_up(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_LEVEL_UP, in_tutorial, false, "tuto_level_up", "level_up") {
  step([this](const std::any&) {
    start_step();
    ask(tutorial_enum::STATE_SET_SKILL_MODE);
    next_step(START_DELAY_MS);
  });
  guide(tutorial_enum::STATE_FIND_LEVEL_UP_MODE_BTN, lang_enum::TUTO_LEVELUP_1);
  guide(tutorial_enum::STATE_FIND_HERO_CARD, lang_enum::TUTO_LEVELUP_2);
  talk(lang_enum::TUTO_LEVELUP_3);
}

type_tap_dragon::type_tap_dragon(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_TAP_DRAGON, in_tutorial, true, "tuto_level_up", "level_up") {
  opening();
  find(tutorial_enum::STATE_FIND_TAP_DRAGON);
  // The line over the lit dragon; a touch anywhere goes on, and so does a tap on the
  // dragon itself (the battle's touch layer reports it).
  step([this](const std::any& in_data) {
    say(lang_enum::TUTO_TAP_DRAGON_1, true);
    point(in_data);
  });
}

}  // namespace vesk::tutorial::logic::type::feature
