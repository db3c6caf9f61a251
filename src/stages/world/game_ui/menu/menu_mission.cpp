/*
 * Opens the mission window and shows on its badge whether a mission reward can be taken. The badge
 * is not tracked in this class: the mission service's event triggers refresh(), which asks the
 * service again.
 */
#include "stages/world/game_ui/menu/menu_mission.h"

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/mission_service.h"
#include "logic/services/registry.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

VESK_LOBBY_MENU(
    MISSION, .face = "menu/btn_mission",
    .make = [](const menu_faces& f) -> std::shared_ptr<menu_abstract> { return menu_mission::create(f.own()); },
    .lobby_order = 100,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::left(1); }, .pause_place = 9)

std::shared_ptr<menu_mission> menu_mission::create(const std::shared_ptr<platform::texture>& in_texture) {
  return make<menu_mission>(in_texture);
}

menu_mission::menu_mission() : menu_abstract(menu_enum::TYPE_MISSION) {}

void menu_mission::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_SMALL);
  init_opening({.opens = common_lib::popup::popup_enums::POPUP_MISSION_HOME});
  init_text_type2(logic::lang::lang_enum::MISSION);
  // Sets up the badge that refresh() switches, so it belongs in init(), ahead of any refresh.
  init_alarm();
}

bool menu_mission::add_event() {
  // A false from the base ends the call here, so the mission listener is not added in that case.
  if (!menu_abstract::add_event()) return false;
  listen_refresh(logic::services::missions().events(), "event_refresh");
  return true;
}

bool menu_mission::refresh() {
  // Sets the badge both ways from the current answer, so repeated calls do no harm and a taken
  // reward turns it off.
  set_visible_alarm(logic::services::missions().has_enable_receive_reward());
  return true;
}

void menu_mission::onClick() {
  play_click();
  (void)open_window();
  // One tutorial involves this menu, so its id fills both parameters.
  next_step_if_playing(TUTORIAL_MISSION, TUTORIAL_MISSION);
}

}  // namespace vesk::stages::world::game_ui::menu
