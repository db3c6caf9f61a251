#pragma once
// The equipment reinforcement popup (kind 35): one item's next reinforcement step, with
// its level now and next, the stats that change, the ingredients needed and the price in
// rebirth points, and the button that performs it through the blacksmith. It stays open
// after a step and shows the next one, up to level 30. While the equipment tutorial runs
// it points the tutorial at its reinforce and close buttons. Opened with the item itself
// (an inventory or album item); built on each show and disposed after hiding.
#include <any>
#include <memory>

#include "contents/equipment/ui/reinforcement/reinforcement_popup.h"

namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui::reinforcement {

class equipment_reinforcement : public reinforcement_popup {
 public:
  static constexpr int INGREDIENT_SLOTS = 3;
  // The tutorial's requests this popup answers.
  static constexpr int STATE_FIND_REINFORCEMENT_DO_BTN = 51;
  static constexpr int STATE_FIND_REINFORCEMENT_CLOSE_BTN = 52;

  equipment_reinforcement(int in_type, bool in_is_auto_remove);

  // The argument: std::shared_ptr<equipment_info>, kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  // Rebuilds everything from the item; false for no item, no records, or no price below
  // the maximum level.
  bool refresh() override;

  const std::shared_ptr<logic::info::equipment_info>& item() const { return item_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init_contents() override;
  void on_reinforcement() override;
  bool shows_index(int32_t in_inventory_index) const override;

 private:
  void reinforce();
  void on_close();
  void on_tutorial_state(int in_state);

  std::shared_ptr<logic::info::equipment_info> item_;
  std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::equipment::ui::reinforcement
