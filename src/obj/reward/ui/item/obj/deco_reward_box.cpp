#include "obj/reward/ui/item/obj/deco_reward_box.h"

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::reward::ui::item::obj {

bool deco_reward_box::touch() {
  if (is_opening_) return false;
  is_opening_ = true;
  // Before the model has loaded the opening waits and plays once it has.
  (void)start_ani(ANI_OPEN, true);
  return true;
}

void deco_reward_box::onCompleteAni(const std::string& in_name) {
  decoration::onCompleteAni(in_name);
  if (in_name == ANI_OPEN && is_opening_) dispatch_event_with(EVENT_HIDE);
}

}  // namespace vesk::obj::reward::ui::item::obj
