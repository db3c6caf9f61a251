/*
 * Ties the row to the stored use_effect setting, which refresh reads and the two hooks write; the
 * base row joins them on a tap.
 */
#include "ui/popups/pause/obj/option_item_effect.h"

#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::pause::obj {

std::shared_ptr<option_item_effect> option_item_effect::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<option_item_effect>(in_atlas);
}

option_item_effect::option_item_effect()
    : option_item_abstract(popups_util::text(logic::lang::lang_enum::OPTION_EFFECT)) {}

bool option_item_effect::refresh() {
  if (logic::game::save_data::getInstance().use_effect()) {
    set_on();
  } else {
    set_off();
  }
  return true;
}

// The tapped box plays its click after this hook has returned, so the new value is already stored
// when the sound is requested.
void option_item_effect::onTouchOn() { logic::game::save_data::getInstance().set_use_effect(true); }

void option_item_effect::onTouchOff() { logic::game::save_data::getInstance().set_use_effect(false); }

}  // namespace vesk::ui::popups::pause::obj
