#pragma once
// One cell of the ring pet choice grid: the kind's icon at level 0 and its name in the
// grade colour; a tap (not a drag) opens the ring pet choice card (kind 117) for the
// kind. The catalogue's cell builds on it. Made by the grid; its row sprite is recycled
// as the grid scrolls. The base cell's entry index holds the ring pet table index.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/equipment_choice/list/item.h"

namespace vesk::contents::equipment::logic::ring_pet::data {
class ring_pet_data;
}

namespace vesk::contents::equipment::ui::ring_pet::choice::list {

class item : public equipment_choice::list::item {
 public:
  // The window a tap on the picture opens.
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_CARD_CHOICE;
  using equipment_choice::list::item::item;
  int32_t ring_pet_index() const { return equipment_index(); }
  bool refresh() override;
  bool click() override;

 protected:
  virtual uint32_t name_color(const logic::ring_pet::data::ring_pet_data& in_data) const;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::choice::list
