#pragma once
// The choice list popup (kind 78): every item a choice card (types 12 to 14) can give, as
// a grid; a tap opens the choice card popup (kind 79) over it. Shown with the bare card
// type, which it writes into the facade's temp_pick_card_type once the grid is built. It
// stays open when the card type lists nothing.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::equipment::ui::equipment_choice {

class equipment_choice : public screen_popup {
 public:
  static constexpr double WIDTH = 700;
  static constexpr double HEIGHT = 640;
  // The name it joins the grid's cells by, which a cell's tap runs.
  static constexpr const char* CELL_JOIN = "cell";

  equipment_choice(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t card_type() const { return card_type_; }
  std::shared_ptr<::vesk::ui::gpu::list::list> grid() const;
  // The record of the cell tapped last (-1: none yet), which the cells' join gives the card.
  int32_t tapped_cell() const { return tapped_cell_; }
  void set_tapped_cell(int32_t in_index) { tapped_cell_ = in_index; }

 protected:
  void init_contents() override;
  // The ring pet choice builds on this window with its own texts, grid and record.
  virtual const char* title_key() const { return "EQUIPMENT_CHOICE"; }
  virtual const char* desc_key() const { return "EQUIPMENT_CHOICE_DESC"; }
  // The grid, owned by the list holder, in the viewport.
  virtual std::shared_ptr<::vesk::ui::gpu::list::list> make_grid(
      std::shared_ptr<platform::display_object_container> in_viewport);
  // After the grid's build: the equipment's record keeps the card type only when listed.
  virtual void on_built(bool in_is_listed);
  // The window a tap on a cell of the grid opens.
  virtual unsigned cell_opens() const;

 private:
  int32_t card_type_ = -1;
  int32_t tapped_cell_ = -1;
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::contents::equipment::ui::equipment_choice
