/*
 * Builds the grid of pets that have a sniper ring and keeps track of the chosen one. The pane
 * calls make with the sort settings, and a tapped cell calls select, which sends the pet's ring
 * index through the equipment manager. The selection is stored as a pet index, not a cell, so it
 * outlives the cells that each rebuild replaces.
 */
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/list.h"

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/item.h"
#include "logic/converter/converter_equipment_sniper_pet_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "ui/common/align_btn/obj/align_data.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select {

using converter = ::vesk::logic::converter::converter_equipment_sniper_pet_manager;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listvh(in_owner, std::move(in_viewport), COLUMNS, ROWS, GAP, GAP, 0, GAP) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

std::vector<int32_t> list::entries() {
  std::vector<int32_t> out;
  const auto indexes = obj::pet::logic::data::local_data::getInstance().get_all_index_vec();
  if (!indexes) return out;
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  // A pet needs a valid index, a ring in the converter and a data record; with indexes 4, -1 and
  // 9, where 9 has no ring, the result holds 4 alone.
  for (int32_t pet : *indexes)
    if (pet >= 0 && converter::getInstance().get_equipment_index(pet) >= 0 && pets.get_data(pet)) out.push_back(pet);
  return out;
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // The reset comes before the argument check, so a call without an align_data still drops the old
  // cells.
  reset();
  if (!std::any_cast<::vesk::ui::common::align_btn::obj::align_data>(&in_data)) return false;
  std::vector<std::any> cells;
  for (int32_t pet : entries()) cells.emplace_back(item_info{pet});
  fill(in_atlas, cells);
  // The remembered pet keeps its highlight.
  for (std::size_t i = 0; i < item_count(); ++i) {
    auto cell = std::static_pointer_cast<item>(get_item(static_cast<int>(i)));
    if (cell && cell->pet_index() == selected_pet_index_) cell->set_selected(true);
  }
  return true;
}

bool list::select(item* in_item) {
  if (!in_item || in_item->pet_index() == selected_pet_index_) return false;
  for (std::size_t i = 0; i < item_count(); ++i)
    if (auto cell = std::static_pointer_cast<item>(get_item(static_cast<int>(i)))) cell->set_selected(false);
  in_item->set_selected(true);
  // Stored before the event goes out, so a listener that asks for the selected pet already gets
  // the new one.
  selected_pet_index_ = in_item->pet_index();
  return logic::equipment_manager::getInstance().dispatch_touch_for_choice(
      converter::getInstance().get_equipment_index(selected_pet_index_));
}

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select
