/*
 * Ties the row to the stored music setting: refresh reads use_bgm to pick the checked box, and the
 * two hooks write it before the base row refreshes.
 */
#include "ui/popups/pause/obj/option_item_bgm.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::pause::obj {

std::shared_ptr<option_item_bgm> option_item_bgm::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return make<option_item_bgm>(in_atlas);
}

option_item_bgm::option_item_bgm() : option_item_abstract(popups_util::text(logic::lang::lang_enum::OPTION_BGM)) {}

bool option_item_bgm::refresh() {
  if (logic::game::save_data::getInstance().use_bgm()) {
    set_on();
  } else {
    set_off();
  }
  return true;
}

void option_item_bgm::onTouchOn() {
  // The setting is stored before the event goes out, so a listener that reads it while handling
  // the event already finds music switched on.
  logic::game::save_data::getInstance().set_use_bgm(true);
  // The current stage or battle starts its music on this event.
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PLAY_BGM);
}

void option_item_bgm::onTouchOff() { logic::game::save_data::getInstance().set_use_bgm(false); }

}  // namespace vesk::ui::popups::pause::obj
