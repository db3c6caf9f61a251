#pragma once
// The reset items' service rows, scrolling sideways: sub tab 1 the pet reset, 2 the three
// equipment resets, 3 the two ring snipers, 0 (and any other) all six, pet reset first.
// Every listed row is always shown. Owned by the reset tab's list holder.
#include <any>
#include <memory>
#include <vector>

#include "ui/gpu/list/listh.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj::list {

class list : public ::vesk::ui::gpu::list::listh {
 public:
  // The sub tabs: all services, the pet reset, the equipment resets and the ring snipers.
  enum tab : int { TAB_ALL, TAB_PET, TAB_EQUIPMENT, TAB_RING_SNIPER };
  static constexpr int TYPE_EQUIPMENT_RESET_SP = 0;
  static constexpr int TYPE_EQUIPMENT_RESET_BASIC_1 = 1;
  static constexpr int TYPE_EQUIPMENT_RESET_BASIC_2 = 2;
  static constexpr int TYPE_RING_SNIPER_SUMMON = 3;
  static constexpr int TYPE_RING_SNIPER_CHOICE = 4;
  static constexpr int TYPE_PET_RESET = 5;
  static constexpr double GAP = 12;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
      : listh(in_owner, std::move(in_viewport), 10, GAP, 0, 0) {}
  // The row kinds of a sub tab, in order.
  static std::vector<int> kinds(int in_tab);
  // The data: the sub tab (int).
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data = {}) override;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj::list
