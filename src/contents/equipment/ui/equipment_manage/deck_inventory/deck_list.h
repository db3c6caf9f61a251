#pragma once
// The recipe list of the equipment management panel: every recipe of the recipe table,
// owned or not, one row each (the product's name, its grade colour, and whether the
// recipe is owned). A tap on a row sends the hub event "show_equipment_deck_detail"
// with the recipe index. Owned by the recipe page's list holder.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/pick/pick_list.h"
#include "ui/gpu/list/listv.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory {

class deck_row : public pick::pick_cell {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 44;
  static constexpr uint32_t COLOR_OWNED = 0x33FF00;
  static constexpr uint32_t COLOR_NOT_OWNED = 0xAAAAAA;

  using pick_cell::pick_cell;
  // in_data: the recipe index (int32_t).
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  int32_t deck_index() const { return deck_index_; }
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_state() const { return txt_state_; }

 protected:
  void init() override;

 private:
  int32_t deck_index_ = -1;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_state_;
};

class deck_list : public pick::pick_list<deck_row, ::vesk::ui::gpu::list::listv> {
 public:
  static constexpr double GAP = 4;
  deck_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // Every recipe of the table in table order; the data is not used.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
  // Redraws the row of that recipe; false when no row shows it.
  bool refresh_item_using_deck_index(int32_t in_deck_index);
  // select sends "show_equipment_deck_detail" again for the row already picked.
  deck_row* row_of(int32_t in_deck_index) const;

 protected:
  void announce(deck_row& in_row) override;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory
