#pragma once
// The pet card (popup kind 21), opened with {pet_index, dungeon_index, party_index,
// show_type}: the card panel with its growth tabs, arrows over the show type's list, the
// pet stat panel beside the card, and the pointing requests of the reinforcement
// tutorial. Built on each show and disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/pet/pet_card/util/card_popup.h"

namespace vesk::ui::stat_obj::detail {
class stat_obj_detail;
}
namespace vesk::contents::pet::contents::card {
class card;
}

namespace vesk::contents::pet::pet_card {

class pet_card : public util::card_popup {
 public:
  static constexpr int TUTO_REINFORCEMENT = 50;
  static constexpr int REQUEST_CLOSE_BTN = 30;
  static constexpr int REQUEST_REINFORCEMENT_TAB = 35;
  static constexpr int TAB_REINFORCEMENT = 1;

  pet_card(int in_type, bool in_is_auto_remove);
  ~pet_card() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  bool refresh() override;
  void dispose() override;

  void on_stat_click() override;
  void on_ring_pet_overview_click() override;
  void on_hide_request() override;
  void on_tutorial_state(int in_type);
  // A "touch" of the equipment or of the ring pet manager: the item's detail panel opens
  // beside the card for the card's pet and dungeon (built on the first touch), the other
  // side panels close and the growth panel turns to that inventory.
  void on_touch_equipment(int32_t in_inventory_index);
  void on_touch_ring_pet(int32_t in_inventory_index);

  int32_t dungeon_index() const { return dungeon_index_; }
  int32_t party_index() const { return party_index_; }
  const std::shared_ptr<contents::card::card>& card() const { return card_; }
  // The detail panels of a ring and of a ring pet; null until the first touch.
  const std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& equipment_detail() const {
    return equipment_detail_;
  }
  const std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& ring_pet_detail() const {
    return ring_pet_detail_;
  }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;
  void on_refresh_pos() override;
  void after_arrow() override;

 private:
  // The card's buttons that open windows: the special abilities', the reinforcement page's and
  // the ring and ring-pet pages' inventories'.
  void join_openers();
  // The bulk sale and disassembly of the ring and ring-pet pages' inventory panels, as the
  // equipment feature lists them.
  void join_inventory_openers();
  // The buttons of the ring's (or the ring pet's) detail panel, as the equipment feature
  // lists them, joined where the panel is first placed.
  void join_detail_openers(bool in_is_ring_pet);
  void refill_stat();
  void listen_after_show();
  void on_equip_changed(bool in_need_unselect);
  double side_panel_x() const;
  bool open_detail(std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& io_panel, bool in_is_ring_pet,
                   int32_t in_inventory_index);
  // Refilling a panel never built does nothing; a refused refill leaves it as it was.
  void refill_detail(const std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& in_panel,
                     int32_t in_inventory_index);
  static void hide_panel(const std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail>& in_panel);

  int32_t dungeon_index_ = -1;
  int32_t party_index_ = -1;
  std::shared_ptr<contents::card::card> card_;
  std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> equipment_detail_;
  std::shared_ptr<::vesk::ui::stat_obj::detail::stat_obj_detail> ring_pet_detail_;
};

}  // namespace vesk::contents::pet::pet_card
