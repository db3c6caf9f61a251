#include "stages/world/game_ui/menu/menu_notice.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/event_service.h"
#include "logic/services/registry.h"
#include "stages/world/game_ui/menu/menu_enum.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::world::game_ui::menu {

std::shared_ptr<menu_notice> menu_notice::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_notice>(in_texture);
}

menu_notice::menu_notice() : menu_abstract(menu_enum::TYPE_NOTICE) {}

void menu_notice::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_text_type2(logic::lang::lang_enum::EVENT_BTN);
  init_alarm();
}

bool menu_notice::add_event() {
  if (!menu_abstract::add_event()) return false;
  listen_refresh(logic::services::events().events(), "refresh");
  return true;
}

bool menu_notice::refresh() {
  set_visible_alarm(logic::services::events().has_event());
  return true;
}

void menu_notice::onClick() {
  play_click();
  // TODO: show_event of event_manager (no tab) once the events feature exists; it opens
  // popup 13 with tab -1, which is what happens here.
  ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_EVENT, std::any(-1));
}

}  // namespace vesk::stages::world::game_ui::menu
