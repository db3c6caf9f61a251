/*
 * Sends the lock event on a tap and keeps no lock state of its own, so anything that needs the
 * current mode must ask the character bar, not this button.
 */
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_lock.h"

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "platform/display/image.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

void btn_lv_up_lock::init() {
  btn_abstract::init();
  img_icon_ = add_img("hud/lv_up/lock", 0, 0);
}

void btn_lv_up_lock::on_click() {
  play_click();
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_LEVEL_UP_LOCK);
}

void btn_lv_up_lock::dispose() {
  img_icon_.reset();
  btn_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
