#pragma once
// The grid of the ring pet inventory a pet's card hosts: one cell per held ring pet in
// the order asked (grade or reinforcement level, either way), padded with empty slots.
// A tap selects a cell and sends the ring pet manager's "touch" with its ring pet.
// The grid keeps the pet and dungeon of the card. Owned by its list holder.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "contents/equipment/ui/pick/pic_cell.h"
#include "contents/equipment/ui/pick/pick_list.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::equipment::ui::ring_pet::inventory {

// What the panel asks the grid for: the sort control's kind and direction.
struct request {
  std::optional<::vesk::ui::common::align_btn::obj::align_data> align_data;
};

// One cell: a held ring pet (by inventory index) or an empty slot (-1).
class item : public pick::pic_cell<::vesk::ui::common::pic::pic_ring_pet_with_bg> {
 public:
  using pic_cell::pic_cell;
  // in_data: the inventory index as int32_t.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  int32_t inventory_index() const { return inventory_index_; }

 protected:
  void init() override;
  bool is_pickable() const override { return inventory_index_ >= 0; }

 private:
  int32_t inventory_index_ = -1;
  std::shared_ptr<platform::text_field> txt_lv_;
};

// Seven cells to a row, at least 21.
class list : public pick::item_grid<item, 7, 21> {
 public:
  using item_grid::item_grid;
  // in_data: a request; false (empty grid) without an order.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
  // select sends the ring pet manager's "touch" of the cell.
  // The cell showing that ring pet, or null.
  item* get_cell(int32_t in_inventory_index) const { return cell_of(in_inventory_index); }

  int32_t pet_index = -1;
  int32_t dungeon_index = -1;

 protected:
  void announce(item& in_cell) override;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
