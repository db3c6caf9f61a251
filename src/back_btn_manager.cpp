#include "back_btn_manager.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk {

back_btn_manager& back_btn_manager::getInstance() {
  static back_btn_manager instance;
  return instance;
}

bool back_btn_manager::touch_back_btn() {
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  auto& hub = logic::game::game_manager::getInstance();
  if (popups.is_show(common_lib::popup::popup_enums::POPUP_STORY)) {
    hub.dispatch_event(logic::game::game_enum::EVENT_SKIP);
    return true;
  }
  auto& tutorials = tutorial::tutorial_manager::getInstance();
  if (tutorials.is_playing(0)) return tutorials.show_tuto_skip_popup();
  int kind = popups.pop_showing_index();
  if (kind != -1) return popups.hide(static_cast<unsigned>(kind));
  hub.dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
  return true;
}

}  // namespace vesk
