/*
 * Plays the doll's skeleton animations for buff_doll and reports the end of the vanishing one.
 * touch starts that animation, and its completion sends the hide event on which the owner hides
 * the whole doll.
 */
#include "obj/buff_doll/ui/deco_buff_doll.h"

#include "platform/display/display_object.h"

namespace vesk::obj::buff_doll::ui {

std::shared_ptr<deco_buff_doll> deco_buff_doll::create() {
  auto made = platform::make_node<deco_buff_doll>();
  made->init();
  return made;
}

deco_buff_doll::deco_buff_doll() : decoration("skeleton/buff_doll/buff_doll", "buff_doll", false, "", "", false, true) {
  set_touchable(false);
}

// Both arguments are ignored: the normal animation is forced, so a figure that vanished last time
// starts afresh.
bool deco_buff_doll::show(const std::string&, bool) { return decoration::show(ANI_NAME_NORMAL, true); }

bool deco_buff_doll::hide() { return decoration::hide(); }

void deco_buff_doll::touch() { (void)start_ani(ANI_NAME_DISAPPEAR, true); }

void deco_buff_doll::onCompleteAni(const std::string& in_name) {
  decoration::onCompleteAni(in_name);
  // Other animations also end here, and they must not hide the doll.
  if (in_name == ANI_NAME_DISAPPEAR) dispatch_event_with(EVENT_HIDE);
}

}  // namespace vesk::obj::buff_doll::ui
