#pragma once
// What the detail panels of one owned equipment item and one owned ring pet share over
// the stat item panel: the dungeon whose set the card shows, the hub event that tells
// the card's other parts whether a detail panel shows ("equipment_detail_visible"), the
// hide when any disassembly completes while shown (it may have taken the item), and the
// sale behind the blacksmith's confirmation that hides the panel once it went through.
#include <cstdint>

#include "platform/core/event_dispatcher.h"
#include "ui/stat_obj/detail/stat_obj_detail.h"

namespace vesk::contents::equipment::ui::detail {

class owned_item_detail : public ::vesk::ui::stat_obj::detail::stat_obj_detail {
 public:
  void show() override;
  void hide() override;
  int32_t dungeon_index() const { return dungeon_index_; }
  void dispose() override;

 protected:
  owned_item_detail() = default;
  bool add_event() override;
  bool remove_event() override;

  // Asks the blacksmith's confirmation of selling the shown item (a ring pet when
  // in_is_ring_pet); on yes the blacksmith sells it and the panel hides when it sold (no
  // sale: the item became locked or left meanwhile; the panel stays).
  void confirm_sell(bool in_is_ring_pet);

  int32_t dungeon_index_ = -1;

 private:
  platform::listener_handle disassemble_listener_;
};

}  // namespace vesk::contents::equipment::ui::detail
