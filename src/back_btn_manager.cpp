#include "back_btn_manager.h"

#include <algorithm>

#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk {

back_btn_manager& back_btn_manager::getInstance() {
  static back_btn_manager instance;
  return instance;
}

bool back_btn_manager::touch_back_btn() {
  // A held wait (the account reset's) takes the key: nothing opens or closes beneath it.
  if (loading::loading_manager::getInstance().is_holding()) return true;
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  auto& hub = logic::game::game_manager::getInstance();
  if (popups.is_show(common_lib::popup::popup_enums::POPUP_STORY)) {
    hub.dispatch_event(logic::game::game_enum::EVENT_SKIP);
    return true;
  }
  auto& tutorials = tutorial::tutorial_manager::getInstance();
  if (tutorials.is_playing(0)) return tutorials.show_tuto_skip_popup();
  // A question or message box on screen answers the back key itself, never a window beneath it:
  // one on the stack closes, one off it closes only where it says the back key may close it (the
  // save window's result, like its confirm button), and any other stays for its answer. Over such a
  // box with no window of the stack beneath it the key is the screen's own, as with nothing open:
  // its question (leave the game, leave the battle) opens over the box, which stays as it was.
  if (const int box = popups.box_over_back_key(); box != -1) {
    const auto kind = static_cast<unsigned>(box);
    const auto& stack = popups.show_popup_index_vec();
    const bool stacked = std::find(stack.begin(), stack.end(), kind) != stack.end();
    const auto window = popups.get_popup(kind);
    if (stacked || (window && window->back_key_closes())) return popups.hide(kind);
    if (popups.stack_shows()) return false;
    popups.answer_over(kind, [&hub] { hub.dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN); });
    return true;
  }
  int kind = popups.pop_showing_index();
  if (kind != -1) return popups.hide(static_cast<unsigned>(kind));
  hub.dispatch_event(logic::game::game_enum::EVENT_TOUCH_BACK_BTN);
  return true;
}

}  // namespace vesk
