#pragma once
// The pages of the pet growth panel that list what a pet can wear: the ring page (tab 4,
// `inventory`) and the ring-pet page (tab 5, `inventory_ring`). Each hosts an inventory
// panel of the equipment feature (made through its api with the card's atlas) and keeps
// the card's pet and dungeon on its list; a tap on an item raises that item's "touch",
// on which the pet card opens its detail. Owned by the growth panel.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::contents::equipment::api {
class inventory_panel;
}

namespace vesk::contents::pet::contents::growth::inventory {

class inventory : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE = 4;

  static std::shared_ptr<inventory> create(std::shared_ptr<platform::texture_atlas> in_atlas);

  // Builds the panel's list and sort control (once the card is laid out).
  void init_etc() override;
  // Ignores the record (the pet and dungeon come through set_list_info) and refreshes.
  bool set_info(const std::any& in_info) override;
  // Rebuilds the list in the sort control's order and redraws the capacity line.
  bool refresh() override;
  // Refreshed on every show, not only the first.
  void show() override;
  void hide() override;
  bool set_list_info(int32_t in_pet_index, int32_t in_dungeon_index);
  bool unselect_item();
  void reset_list_rect();
  void dispose() override;

  const std::shared_ptr<equipment::api::inventory_panel>& panel() const { return panel_; }

 protected:
  using part_abstract::part_abstract;
  void init() override;
  // The equipment api's panel of this page's kind.
  virtual std::shared_ptr<equipment::api::inventory_panel> make_panel();

 private:
  std::shared_ptr<equipment::api::inventory_panel> panel_;
};

}  // namespace vesk::contents::pet::contents::growth::inventory
