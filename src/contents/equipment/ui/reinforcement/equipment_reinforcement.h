#pragma once
// The equipment reinforcement popup (kind 35): one item's next reinforcement step, with
// its level now and next, the stats that change, the ingredients needed and the price in
// rebirth points, and the button that performs it through the blacksmith. It stays open
// after a step and shows the next one, up to level 30. While the equipment tutorial runs
// it points the tutorial at its reinforce and close buttons. Opened with the item itself
// (an inventory or album item); built on each show and disposed after hiding.
#include <any>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}

namespace vesk::contents::equipment::ui::reinforcement {

namespace ingredient {
class ingredient_group;
}
namespace stat {
class stat_group;
}
class buy_btn;

class equipment_reinforcement : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 580;
  static constexpr double HEIGHT = 520;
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
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv() const { return lv_; }
  const std::shared_ptr<stat::stat_group>& stats() const { return stat_group_; }
  const std::shared_ptr<ingredient::ingredient_group>& ingredients() const { return ingredient_group_; }
  const std::shared_ptr<buy_btn>& btn_reinforcement() const { return btn_reinforcement_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_reinforcement();
  void reinforce();
  void on_close();
  void on_refresh_item(int32_t in_inventory_index);
  void on_tutorial_state(int in_state);

  std::shared_ptr<logic::info::equipment_info> item_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::shared_ptr<stat::stat_group> stat_group_;
  std::shared_ptr<ingredient::ingredient_group> ingredient_group_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<buy_btn> btn_reinforcement_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_close_;
  platform::listener_handle refresh_item_listener_;
  platform::listener_handle tutorial_listener_;
};

}  // namespace vesk::contents::equipment::ui::reinforcement
