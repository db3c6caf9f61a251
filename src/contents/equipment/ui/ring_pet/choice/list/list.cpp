/*
 * Supplies the choice grid with its cells and with the table indexes they show. A card type is
 * mapped to a composition, and the unique ring pets that composition can give become the entries,
 * in the order the manager returns them.
 */
#include "contents/equipment/ui/ring_pet/choice/list/list.h"

#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/ring_pet/choice/list/item.h"

namespace vesk::contents::equipment::ui::ring_pet::choice::list {

namespace rp = ::vesk::contents::equipment::logic::ring_pet;

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : list(in_owner, std::move(in_viewport), ROWS) {}

// Lets a derived grid set its own number of rows; the public constructor passes ROWS.
list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport,
           unsigned in_rows)
    : equipment_choice::list::list(in_owner, std::move(in_viewport), in_rows) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

// An unknown card type (a negative composition) or a composition without records gives an empty
// grid, not an error.
std::vector<int32_t> list::entries(int32_t in_card_type) {
  std::vector<int32_t> out;
  const int32_t composition = rp::ring_pet_manager::get_composition_type_using_card_type(in_card_type);
  if (composition < 0) return out;
  const auto records =
      rp::ring_pet_manager::getInstance().get_pick_enable_vec(composition, rp::ring_pet_enum::GRADE_UNIQUE);
  if (!records) return out;
  // Null records are skipped, so the grid can hold fewer cells than the pool has entries.
  for (const auto& r : *records)
    if (r) out.push_back(r->index());
  return out;
}

}  // namespace vesk::contents::equipment::ui::ring_pet::choice::list
