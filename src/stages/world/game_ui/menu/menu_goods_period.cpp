/*
 * Shows the running day of the period goods as a counter and keeps it in step with the shop
 * service. source() gives the counter base the shop's dispatcher, and on_source_event() answers by
 * rereading the day and then asking for the icon row to be laid out again.
 */
#include "stages/world/game_ui/menu/menu_goods_period.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "common_lib/menu/menu_enum.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "stages/world/game_ui/menu/menu_registry.h"

namespace vesk::stages::world::game_ui::menu {

using common_lib::menu::menu_enum;

// The maker ignores the menu faces, since create() fetches its own texture from the common atlas.
VESK_LOBBY_MENU(
    GOODS_PERIOD, .face = "",
    .make = [](const menu_faces&) -> std::shared_ptr<menu_abstract> { return menu_goods_period::create(); },
    .lobby_order = 130,
    .lobby_spot = [](const lobby_state&) -> std::optional<menu_spot> { return lobby_slot::icon_row(); })

namespace {
constexpr const char* EVENT_GOODS_PERIOD_REFRESH = "goods_period_refresh";
}

std::shared_ptr<menu_goods_period> menu_goods_period::create() {
  auto& images = common_lib::image::image_manager::getInstance();
  auto m = make<menu_goods_period>(
      images.get_texture_from_atlas(common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, TEXTURE));
  // Settles text and visibility before the caller gets the menu, without waiting for a shop event.
  m->refresh();
  return m;
}

menu_goods_period::menu_goods_period()
    : menu_counter_abstract(menu_enum::TYPE_GOODS_PERIOD, EVENT_GOODS_PERIOD_REFRESH) {}

void menu_goods_period::init(const std::shared_ptr<platform::texture>& in_texture) {
  init_btn(in_texture, FACE_COUNTER);
  init_text(0);
}

platform::event_dispatcher& menu_goods_period::source() { return logic::services::shop().events(); }

void menu_goods_period::on_source_event() {
  // The refresh comes first because it may show or hide the counter, and the row must be laid out
  // for the new state.
  refresh();
  dispatch_icon_pos_refresh();
}

bool menu_goods_period::refresh() {
  const int32_t day = logic::services::shop().goods_period_day();
  // Day 0 or below hides the counter; day 7 writes "7/30".
  if (day < 1) {
    hide();
    return true;
  }
  set_counter(std::to_string(day) + "/30");
  show();
  return true;
}

void menu_goods_period::onClick() {
  play_click();
  (void)logic::services::shop().show_goods_period_reward_popup();
}

}  // namespace vesk::stages::world::game_ui::menu
