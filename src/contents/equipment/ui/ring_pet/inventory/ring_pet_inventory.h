#pragma once
// The inventory panels a pet's card hosts on its ring and ring-pet pages: the capacity
// line, the bulk sale and bulk disassembly buttons, the scrolling grid in the sort
// control's order and the sort control. The ring kind lists the held rings (the
// equipment grid, "touch" of the equipment manager, popups 18 and 17's bulk kinds); the
// ring-pet kind lists the held ring pets (ring_pet_capacity, "touch" of the ring pet
// manager, popups 93 and 92). The bulk buttons open their picks through the joins of the
// window holding the panel (joins). Made through the equipment api with the card's atlas.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "contents/equipment/api/inventory_panel.h"
#include "contents/equipment/ui/inventory_frame/inventory_frame.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

class ring_pet_inventory : public inventory_frame::framed_inventory<::vesk::contents::equipment::api::inventory_panel> {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 200;
  enum class kind { ring, ring_pet };
  // The names the window holding a panel joins its bulk buttons by, per kind.
  static constexpr const char* RING_SELL_JOIN = "ring_select_sell";
  static constexpr const char* RING_DISASSEMBLE_JOIN = "ring_select_disassemble";
  static constexpr const char* RING_PET_SELL_JOIN = "ring_pet_select_sell";
  static constexpr const char* RING_PET_DISASSEMBLE_JOIN = "ring_pet_select_disassemble";

  // Nothing is built without an atlas.
  static std::shared_ptr<ring_pet_inventory> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                    kind in_kind);

  // The joins of the bulk buttons of a panel of that kind; in_find answers the panel as it
  // stands (null before it is built; a panel of the other kind answers no button).
  static std::vector<::vesk::contents::equipment::api::panel_join> joins(
      kind in_kind, std::function<::vesk::contents::equipment::api::inventory_panel*()> in_find);

  bool init_etc() override;
  bool refresh() override;
  bool set_list_info(int32_t in_pet_index, int32_t in_dungeon_index) override;
  bool unselect_item() override;
  void reset_list_rect() override;
  void show() override { show_frame(); }
  void hide() override { hide_frame(); }

  kind list_kind() const { return kind_; }
  int32_t pet_index() const { return pet_index_; }
  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<capacity::stat_obj_capacity>& capacity() const { return frame_.capacity(); }

 protected:
  ring_pet_inventory() = default;

 private:
  bool make_list(int in_sort_kind, int in_direction);

  kind kind_ = kind::ring_pet;
  int32_t pet_index_ = -1;
  int32_t dungeon_index_ = -1;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
