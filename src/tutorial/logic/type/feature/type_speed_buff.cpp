#include "tutorial/logic/type/feature/type_speed_buff.h"

#include "logic/lang/lang_enum.h"
#include "tutorial/tutorial_enum.h"

namespace vesk::tutorial::logic::type::feature {

using vesk::logic::lang::lang_enum;

type_speed_buff::type_speed_buff(ui::tutorial* in_tutorial)
    : type_feature(tutorial_enum::TYPE_SPEED_BUFF, in_tutorial, false, "tuto_speed_buff", "speed_buff") {
  opening();
  guide(tutorial_enum::STATE_FIND_GAME_SPEED_BTN, lang_enum::TUTO_SPEED_1);
  loading();
  // The popup's 3X button, pointed at after the line has been read.
  step([this](const std::any& in_data) {
    set_info(in_data);
    say(lang_enum::TUTO_SPEED_2, true);
  });
  step([this](const std::any&) { point(info_); });
}

}  // namespace vesk::tutorial::logic::type::feature
