#include "tutorial/logic/type/story/type_dragon_clear.h"

#include "logic/lang/lang_enum.h"
#include "logic/notice/notice_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

using vesk::logic::lang::lang_enum;

type_dragon_clear::type_dragon_clear(ui::tutorial* in_tutorial)
    : type_story(tutorial_enum::TYPE_DRAGON_CLEAR, in_tutorial) {
  set_index();
}

bool type_dragon_clear::set_index() {
  return number_steps({&STEP_START, &STEP_SURPRISE, &STEP_FIND_PET1_1, &STEP_TALK_PET1_1, &STEP_FIND_PET2_1,
                       &STEP_TALK_PET2_1, &STEP_END});
}

bool type_dragon_clear::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  keep_rect(in_data);
  if (find_or_talk(in_step, {{STEP_TALK_PET1_1, pet1_index_, lang_enum::STORY_DRAGON_CLEAR_1, SIDE_LEFT},
                             {STEP_TALK_PET2_1, pet2_index_, lang_enum::STORY_DRAGON_CLEAR_2, SIDE_RIGHT}}))
    return true;
  if (in_step == STEP_START) {
    begin_scene();
    next_step(1000);
  } else if (in_step == STEP_SURPRISE) {
    set_mask_all_area();
    shake(0, true);
    next_step(1000);
  }
  return true;
}

bool type_dragon_clear::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  // The lobby keeps its interface hidden while the crystal is offered.
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_HIDE_UI);
  vesk::logic::notice::notice_manager::getInstance().show_notice(CRYSTAL_NOTICE, true, CRYSTAL_NOTICE_COLOR);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
