/*
 * Gives the row a fixed "off" look with both boxes closed to taps; the touch hooks stay the empty
 * ones of the base.
 */
#include "ui/popups/pause/obj/option_item_push.h"

#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "ui/popups/pause/obj/option_btn.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::pause::obj {

std::shared_ptr<option_item_push> option_item_push::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<option_item_push>(in_atlas);
}

option_item_push::option_item_push() : option_item_abstract(popups_util::text(logic::lang::lang_enum::OPTION_PUSH)) {}

bool option_item_push::refresh() {
  // Must come first: set_off enables the "on" box, and the line below then closes its button
  // again.
  set_off();
  // The "on" box stays unchecked but takes no tap.
  if (btn_on() && btn_on()->btn()) btn_on()->btn()->set_enabled(false);
  return true;
}

}  // namespace vesk::ui::popups::pause::obj
