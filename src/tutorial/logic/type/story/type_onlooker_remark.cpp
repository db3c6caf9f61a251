/*
 * Numbers its steps on construction, then plays a delay and a single line, and reports the scene's
 * start and completion.
 */
#include "tutorial/logic/type/story/type_onlooker_remark.h"

namespace vesk::tutorial::logic::type::story {

type_onlooker_remark::type_onlooker_remark(int in_type, ui::tutorial* in_tutorial, const std::uint32_t* in_text_key,
                                           std::string in_name)
    : type_story(in_type, in_tutorial), text_key_(in_text_key), name_(std::move(in_name)) {
  // A virtual call in a constructor reaches this class's set_index, not an override in a derived
  // class.
  set_index();
}

// STEP_END belongs last, since set_step takes it as the exclusive limit.
bool type_onlooker_remark::set_index() { return number_steps({&STEP_START, &STEP_TALK_ONLOOKER, &STEP_END}); }

bool type_onlooker_remark::set_step(int in_step, const std::any&) {
  if (in_step < 0 || in_step >= STEP_END) return false;
  if (in_step == STEP_START) {
    report("start");
    next_step(1500);
  } else if (in_step == STEP_TALK_ONLOOKER) {
    // The key is read through the pointer only now, so what it points to must still exist when the
    // line plays.
    talk_onlooker(*text_key_, SIDE_RIGHT);
  }
  return true;
}

bool type_onlooker_remark::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  report("complete");
  return true;
}

}  // namespace vesk::tutorial::logic::type::story
