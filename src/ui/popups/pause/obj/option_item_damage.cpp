/*
 * Ties the row to the stored use_damage setting: the hooks only write it, and the base row calls
 * refresh right after them to move the check.
 */
#include "ui/popups/pause/obj/option_item_damage.h"

#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::pause::obj {

std::shared_ptr<option_item_damage> option_item_damage::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<option_item_damage>(in_atlas);
}

option_item_damage::option_item_damage()
    : option_item_abstract(popups_util::text(logic::lang::lang_enum::OPTION_DAMAGE)) {}

// Reads the store on every call, so a change made elsewhere shows up at the next refresh; the
// result is always true.
bool option_item_damage::refresh() {
  if (logic::game::save_data::getInstance().use_damage()) {
    set_on();
  } else {
    set_off();
  }
  return true;
}

void option_item_damage::onTouchOn() { logic::game::save_data::getInstance().set_use_damage(true); }

void option_item_damage::onTouchOff() { logic::game::save_data::getInstance().set_use_damage(false); }

}  // namespace vesk::ui::popups::pause::obj
