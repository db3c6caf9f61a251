/*
 * Gives effects their shared visibility, completion and disposal steps.
 */
#include "obj/effect/ui/effect_abstract.h"

namespace vesk::obj::effect::ui {

effect_abstract::effect_abstract(int32_t in_base_type) : base_type_(in_base_type) { set_touchable(false); }

void effect_abstract::show(double) { set_visible(true); }

void effect_abstract::hide() { set_visible(false); }

void effect_abstract::dispose() {
  if (is_disposed()) return;
  hide();
  // From here on pop and take_back of the group refuse this effect.
  base_type_ = -1;
  did_init_ = false;
  timeout_obj_.clear_timeout();
  display_object_container::dispose();
}

void effect_abstract::complete() {
  // Hidden first, so listeners already find it invisible.
  hide();
  dispatch_event_with(EVENT_COMPLETE);
}

}  // namespace vesk::obj::effect::ui
