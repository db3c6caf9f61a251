/*
 * Adds to the stat item panel what follows from its item being owned. Showing and hiding both pass
 * through the base first and then report a flag through the game manager. The disassembly listener
 * is taken and dropped along with the base's own events. A sale runs from confirm_sell through the
 * blacksmith's popup to the yes callback, which closes the panel by hide(), so that way out is
 * reported too.
 */
#include "contents/equipment/ui/detail/owned_item_detail.h"

#include <memory>

#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/blacksmith_service.h"
#include "platform/core/weak_call.h"

namespace vesk::contents::equipment::ui::detail {

namespace {
constexpr const char* EVENT_DISASSEMBLE_COMPLETE = "disassemble_complete";

void tell_visible(bool in_is_visible) {
  ::vesk::logic::game::game_manager::getInstance().dispatch_event_with(
      ::vesk::logic::game::game_enum::EVENT_EQUIPMENT_DETAIL_VISIBLE, in_is_visible);
}
}  // namespace

void owned_item_detail::show() {
  stat_obj_detail::show();
  tell_visible(true);
}

void owned_item_detail::hide() {
  stat_obj_detail::hide();
  tell_visible(false);
}

bool owned_item_detail::add_event() {
  // When the base answers false nothing is subscribed here, so the handle changes only together
  // with the base's events.
  if (!stat_obj_detail::add_event()) return false;
  std::weak_ptr<owned_item_detail> weak = std::static_pointer_cast<owned_item_detail>(shared_from_this());
  // Any disassembly, of equipment or of a ring pet, single or bulk, may have taken the
  // shown item.
  disassemble_listener_ = platform::listen(
      ::vesk::logic::services::blacksmith().events(), EVENT_DISASSEMBLE_COMPLETE,
      platform::weak_call(weak, [](owned_item_detail& in_self, const platform::common_event&) { in_self.hide(); }));
  return true;
}

bool owned_item_detail::remove_event() {
  if (!stat_obj_detail::remove_event()) return false;
  disassemble_listener_.reset();
  return true;
}

void owned_item_detail::confirm_sell(bool in_is_ring_pet) {
  if (inventory_index_ < 0) return;
  std::weak_ptr<owned_item_detail> weak = std::static_pointer_cast<owned_item_detail>(shared_from_this());
  // Copied when the question is asked: a yes sells the item that was asked about, even if the
  // panel shows another index by then.
  const int32_t index = inventory_index_;
  auto on_yes = platform::weak_call(weak, [index, in_is_ring_pet](owned_item_detail& in_self) {
    if (index < 0 || in_self.is_disposed()) return;
    auto& forge = ::vesk::logic::services::blacksmith();
    if (in_is_ring_pet ? forge.sell_ring_pet(index).has_value() : forge.sell(index).has_value()) in_self.hide();
  });
  auto& forge = ::vesk::logic::services::blacksmith();
  if (in_is_ring_pet)
    (void)forge.show_sell_ring_pet_confirm_popup(index, std::move(on_yes));
  else
    (void)forge.show_sell_confirm_popup(index, std::move(on_yes));
}

void owned_item_detail::dispose() {
  if (is_disposed()) return;
  // Drops the listener before the base is disposed of.
  remove_event();
  dungeon_index_ = -1;
  stat_obj_detail::dispose();
}

}  // namespace vesk::contents::equipment::ui::detail
