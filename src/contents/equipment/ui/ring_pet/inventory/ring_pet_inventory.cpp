/*
 * Hosts a grid of rings or of ring pets in one panel, with kind_ choosing the grid, the capacity
 * line and the bulk buttons' names and popups. create sets the kind and lets the frame build the
 * common parts; init_etc then gives the frame a maker for the grid and a callback for sorting.
 * Sorting and refresh both end in make_list, which wraps the order in the request type of the
 * current grid. The static joins must be asked for with the same kind as the panel.
 */
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_inventory.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/ui/capacity/equipment_capacity.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "contents/equipment/ui/ring_pet/inventory/list.h"
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_capacity.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

using kit = ::vesk::ui::util::gpu::util;
using common_lib::popup::popup_enums;
using ::vesk::ui::common::align_btn::obj::align_data;
namespace rings = ::vesk::contents::equipment::ui::reset::select::list;

namespace {
// Used by both create and joins, so the names given to the frame and the names the window joins by
// cannot drift apart.
inventory_frame::inventory_frame::bulk_joins bulk(ring_pet_inventory::kind in_kind) {
  if (in_kind == ring_pet_inventory::kind::ring_pet)
    return {ring_pet_inventory::RING_PET_SELL_JOIN, popup_enums::POPUP_RING_PET_SELECT_SELL,
            ring_pet_inventory::RING_PET_DISASSEMBLE_JOIN, popup_enums::POPUP_RING_PET_SELECT_DISASSEMBLE};
  return {ring_pet_inventory::RING_SELL_JOIN, popup_enums::POPUP_EQUIPMENT_SELECT_SELL,
          ring_pet_inventory::RING_DISASSEMBLE_JOIN, popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE};
}
}  // namespace

std::shared_ptr<ring_pet_inventory> ring_pet_inventory::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                               kind in_kind) {
  auto out = platform::make_node<ring_pet_inventory>();
  // Must be set before init_etc picks the grid: the default is ring_pet, so a ring panel would
  // otherwise get the wrong one.
  out->kind_ = in_kind;
  const bool ring_pets = in_kind == kind::ring_pet;
  // The maker captures a plain bool and not the panel, so it adds no ownership.
  out->frame_.build(
      out.get(), in_atlas, {WIDTH, HEIGHT, "inven/", bulk(in_kind), true},
      [ring_pets](const auto& in_bg, const auto& in_plus) -> std::shared_ptr<capacity::stat_obj_capacity> {
        if (ring_pets) return make_ring_pet_capacity(in_bg, in_plus);
        return capacity::equipment_capacity::create(in_bg, in_plus);
      });
  return out;
}

std::vector<::vesk::contents::equipment::api::panel_join> ring_pet_inventory::joins(
    kind in_kind, std::function<::vesk::contents::equipment::api::inventory_panel*()> in_find) {
  return inventory_frame::inventory_frame::joins(
      bulk(in_kind), [in_kind, in_find]() -> const inventory_frame::inventory_frame* {
        const auto* found = dynamic_cast<const ring_pet_inventory*>(in_find ? in_find() : nullptr);
        // Points into the panel itself and is valid only while the panel lives, so it is found
        // again on each call and not stored.
        return found && found->list_kind() == in_kind ? &found->frame() : nullptr;
      });
}

bool ring_pet_inventory::init_etc() {
  return frame_.init_list(
      this,
      [this](::vesk::ui::common::list_obj* in_holder,
             double in_list_y) -> std::shared_ptr<::vesk::ui::gpu::list::list> {
        if (kind_ == kind::ring_pet) {
          // Each column counts one gap, the last one included: 7 columns of 70 with a gap of 4
          // would take 518. The height is what remains below the list's top, so a top at 40 leaves
          // 160 of the 200.
          const double w = list::COLUMNS * (item::WIDTH + list::GAP);
          return std::make_shared<list>(in_holder, kit::make_list_bg(in_holder, 0, in_list_y, w, HEIGHT - in_list_y));
        }
        // Same sum with the ring grid's own column, cell and gap sizes. The class made here must
        // agree with the request sent by make_list and with the casts in unselect_item.
        const double w = rings::list::COLUMNS * (rings::item::WIDTH + rings::list::GAP);
        return std::make_shared<rings::list>(in_holder,
                                             kit::make_list_bg(in_holder, 0, in_list_y, w, HEIGHT - in_list_y));
      },
      [this](int in_sort_kind, int in_direction) { (void)make_list(in_sort_kind, in_direction); });
}

bool ring_pet_inventory::make_list(int in_sort_kind, int in_direction) {
  const align_data order(in_sort_kind, in_direction);
  // Both grids have a struct called request, but they are different types, and an any matches only
  // the exact one. list::make would refuse the ring grid's request, so the branch must follow the
  // kind of grid that init_etc made.
  if (kind_ == kind::ring_pet) return frame_.make_grid(std::any(request{order}));
  return frame_.make_grid(std::any(rings::request{static_cast<int>(logic::equipment_enum::TYPE_RING), order}));
}

bool ring_pet_inventory::refresh() {
  // The frame hands back the sort kind and direction, so the grid is refilled in that order. A
  // failed refill is not reported: the result is dropped and refresh answers true.
  frame_.refresh([this](int in_sort_kind, int in_direction) { (void)make_list(in_sort_kind, in_direction); });
  return true;
}

bool ring_pet_inventory::set_list_info(int32_t in_pet_index, int32_t in_dungeon_index) {
  const auto& holder = frame_.list_holder();
  // Nothing is stored before the list holder exists, so a call that answers false has to be
  // repeated once the list is set up.
  if (!holder) return false;
  pet_index_ = in_pet_index;
  dungeon_index_ = in_dungeon_index;
  // The cast fails for the ring grid, which has no such fields here; the indexes then stay in the
  // panel alone, and the call still answers true.
  if (auto grid = std::dynamic_pointer_cast<list>(holder->get_list())) {
    grid->pet_index = in_pet_index;
    grid->dungeon_index = in_dungeon_index;
  }
  return true;
}

bool ring_pet_inventory::unselect_item() {
  const auto& holder = frame_.list_holder();
  if (!holder) return false;
  // One of the two casts fits, depending on the kind, and the grid's own answer is passed on.
  // Without a holder or a grid the answer is false.
  if (auto grid = std::dynamic_pointer_cast<list>(holder->get_list())) return grid->unselect();
  if (auto grid = std::dynamic_pointer_cast<rings::list>(holder->get_list())) return grid->unselect();
  return false;
}

void ring_pet_inventory::reset_list_rect() { frame_.refresh_scroll(); }

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
