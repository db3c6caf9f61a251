/*
 * Connects the shared bulk sale and disassembly windows to ring pets. Both windows hold a
 * ring_pet_targets, which makes the grade selector and answers their questions about the targets.
 * The base class hands the kept indexes to act, which looks the ring pets up again, passes them to
 * the blacksmith and shows the answer in the result area.
 */
#include "contents/equipment/ui/ring_pet/select/ring_pet_select_popups.h"

#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/ui/ring_pet/select/ring_pet_select_group.h"
#include "contents/equipment/ui/select_disassemble/result/result.h"
#include "contents/equipment/ui/select_sell/result/result.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::ring_pet::select {

namespace {
// The ring pets the kept indexes name now; the forge skips what went or was locked.
logic::blacksmith::ring_pet_list look_up(const std::vector<int32_t>& in_indexes) {
  logic::blacksmith::ring_pet_list out;
  auto& inventory = logic::ring_pet::info::ring_pet_info_manager::getInstance();
  // One entry is added for each index in the given order, with no filtering here, even when the
  // lookup finds nothing.
  for (int32_t index : in_indexes) out.push_back(inventory.get_info_using_inventory_index(index));
  return out;
}
}  // namespace

std::shared_ptr<platform::display_object> ring_pet_targets::make(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The group is kept as well as returned, since the later calls read the ticks from it.
  group_ = ring_pet_select_group::create(in_atlas);
  return group_;
}

std::optional<std::vector<int32_t>> ring_pet_targets::index_vec() const {
  // Before make and after reset the answer is nullopt, the same as with no grade ticked.
  return group_ ? group_->target_index_vec() : std::nullopt;
}

void ring_pet_targets::select_all() {
  if (group_) (void)group_->select_all();
}

void ring_pet_select_sell::act(const std::vector<int32_t>& in_indexes) {
  const auto data = logic::blacksmith::blacksmith_manager::getInstance().sell_ring_pet_using_vec(look_up(in_indexes));
  // The sale has already been asked for at this point; a missing answer or result area only means
  // that nothing new is displayed.
  if (data && result_area()) result_area()->set_info(data);
}

void ring_pet_select_sell::dispose() {
  // This drops only the reference held here, before the base class disposes the window; it does
  // not dispose the group itself.
  targets_.reset();
  equipment_select_sell::dispose();
}

void ring_pet_select_disassemble::act(const std::vector<int32_t>& in_indexes) {
  const auto data =
      logic::blacksmith::blacksmith_manager::getInstance().disassemble_ring_pet_using_vec(look_up(in_indexes));
  // No answer keeps what the area showed.
  if (data && result_area()) result_area()->set_info(data);
}

void ring_pet_select_disassemble::dispose() {
  // Released before the base class runs, as in the sale window; from here on index_vec gives
  // nullopt and select_all does nothing.
  targets_.reset();
  equipment_select_disassemble::dispose();
}

// Its popup kinds: each window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_SELECT_DISASSEMBLE, .make = make_window<ring_pet_select_disassemble>, .layer = 4,
                  .atlas_file = "equipment_select_action", .atlas_folder = "contents/equipment_select_action/")
VESK_POPUP_WINDOW(POPUP_RING_PET_SELECT_SELL, .make = make_window<ring_pet_select_sell>, .layer = 4,
                  .atlas_file = "equipment_select_action", .atlas_folder = "contents/equipment_select_action/")

}  // namespace vesk::contents::equipment::ui::ring_pet::select
