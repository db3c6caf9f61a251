/*
 * Fills the generic pick page with the equipment help text and the equipment list, and ties it to
 * two event sources. The refresh event is handed to pick_page, which rebuilds the list; the
 * tutorial listener is kept here and lives between add_event and remove_event. When the tutorial
 * asks for the buy button, the page looks it up in the current rows.
 */
#include "contents/shop/ui/pick_shop/equipment/pick_shop_equipment.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/shop/ui/pick_shop/equipment/list/list.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::shop::ui::pick_shop::equipment {

namespace {
constexpr const char* EVENT_REFRESH_PICK = "refresh_pick";
constexpr const char* EVENT_CHANGE_TUTO_STATE = "event_change_tuto_state";
}  // namespace

std::shared_ptr<pick_shop_equipment> pick_shop_equipment::create(int in_type,
                                                                 std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto out = platform::make_node<pick_shop_equipment>(in_type, std::move(in_atlas));
  // A separate step after make_node: by now a shared_ptr owns the page, which shared_from_this
  // needs.
  out->construct();
  return out;
}

void pick_shop_equipment::init() {
  set_desc(vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PICK_SHOP_DESC_EQUIPMENT"));
  rebuild_on([]() -> platform::event_dispatcher& { return ::vesk::contents::equipment::api::screens().events(); },
             EVENT_REFRESH_PICK);
}

std::shared_ptr<obj::pick_list> pick_shop_equipment::make_list(
    ::vesk::ui::common::list_obj* in_owner, std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(in_owner, std::move(in_viewport));
}

bool pick_shop_equipment::add_event() {
  // When the base refuses, stop here, so that the tutorial listener follows the same state as the
  // page's own.
  if (!pick_page::add_event()) return false;
  std::weak_ptr<pick_shop_equipment> weak = std::static_pointer_cast<pick_shop_equipment>(shared_from_this());
  tutorial_listener_ = platform::listen(
      vesk::logic::services::tutorial().events(), EVENT_CHANGE_TUTO_STATE,
      platform::weak_call(weak, [](pick_shop_equipment& in_self, const platform::common_event& in_event) {
        in_self.on_tutorial_state(in_event);
      }));
  return true;
}

bool pick_shop_equipment::remove_event() {
  if (!pick_page::remove_event()) return false;
  tutorial_listener_.reset();
  return true;
}

void pick_shop_equipment::on_tutorial_state(const platform::common_event& in_event) {
  // weak_call covers a destroyed page; this check covers one that is disposed but still
  // referenced.
  if (is_disposed()) return;
  const auto* record = common_lib::event::event_data_as<nlohmann::json>(in_event);
  if (!record || !record->is_object()) return;
  const auto it = record->find("type");
  // Other tutorial states, and records without an integer type, are ignored.
  if (it == record->end() || !it->is_number_integer() || it->get<int>() != STATE_FIND_BUY_BTN) return;
  auto& tutorial = vesk::logic::services::tutorial();
  // This list() is the page's accessor, while list::list below names the class.
  auto rows = list();
  auto row = rows ? rows->get_item_using_type(list::list::TYPE_CARD_WEAPON_PREMIUM) : nullptr;
  auto* btn = row ? row->btn_buy() : nullptr;
  // Without a weapon premium card there is no such row, so btn is null and the tutorial ends
  // instead of waiting for a button that cannot be pressed.
  if (!btn || !tutorial.next_step_using_obj(btn, 0, 0, 0, 0)) tutorial.end();
}

void pick_shop_equipment::dispose() {
  if (is_disposed()) return;
  tutorial_listener_.reset();
  pick_page::dispose();
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment
