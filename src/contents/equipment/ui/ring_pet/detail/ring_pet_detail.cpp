#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::detail {

using kit = ::vesk::ui::util::gpu::util;
using common_lib::popup::popup_enums;

namespace {
logic::ring_pet::ring_pet_manager& manager() { return logic::ring_pet::ring_pet_manager::getInstance(); }
void show_popup(unsigned in_kind, int32_t in_inventory_index) {
  ::vesk::ui::popup::gpu::popup_manager::getInstance().show(in_kind, std::any(in_inventory_index));
}
}  // namespace

std::shared_ptr<ring_pet_detail> ring_pet_detail::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<ring_pet_detail>();
  panel->build(in_atlas);
  panel->set_visible(false);
  return panel;
}

void ring_pet_detail::init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  content_ = contents::ring_pet_content_have::create(in_atlas);
  add_child(content_);
}

bool ring_pet_detail::set_info(int32_t in_inventory_index, int32_t, int32_t in_pet_index, int32_t in_dungeon_index) {
  if (in_inventory_index < 0) return false;
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(in_inventory_index);
  if (!item) return false;
  inventory_index_ = in_inventory_index;
  pet_index_ = in_pet_index;
  dungeon_index_ = in_dungeon_index;
  if (content_) content_->set_info(in_inventory_index, in_dungeon_index);
  // Worn by any pet in the dungeon's set, not only by the card's pet.
  refresh_equip_btn(manager().is_equipped(in_inventory_index, in_dungeon_index, false));
  refresh_lock_btn(item->is_lock());
  return true;
}

// Refusals are notices of the ring pet manager; on success its "equip" makes the owner
// refill the panel, which turns the caption.
void ring_pet_detail::onClickEquip(const platform::common_event&) {
  (void)manager().toggle_equip(inventory_index_, pet_index_, dungeon_index_);
}

void ring_pet_detail::onClickLock(const platform::common_event&) { (void)manager().toggle_lock(inventory_index_); }

// A locked ring pet may still be reinforced.
void ring_pet_detail::onClickReinforcement(const platform::common_event&) {
  if (inventory_index_ < 0) return;
  show_popup(popup_enums::POPUP_RING_PET_REINFORCEMENT, inventory_index_);
}

void ring_pet_detail::onClickDisassemble(const platform::common_event&) {
  if (inventory_index_ < 0 || !manager().check_lock_for_action(inventory_index_)) return;
  show_popup(popup_enums::POPUP_RING_PET_DISASSEMBLE, inventory_index_);
}

void ring_pet_detail::onClickSell(const platform::common_event&) {
  if (inventory_index_ < 0 || !manager().check_lock_for_action(inventory_index_)) return;
  confirm_sell(true);
}

void ring_pet_detail::dispose() {
  if (is_disposed()) return;
  content_ = kit::clear_sprite(content_);
  pet_index_ = -1;
  owned_item_detail::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::detail
