#pragma once
// Popup kind 87: one owned ring pet's next reinforcement level: its picture, name with
// the current and next level, badge, the stats now and after, the ring pet material and
// ingredients needed and the price in rebirth points, and the button that asks for the
// step through the blacksmith. It stays open and shows the next level after each step,
// up to level 30. Opened with the inventory index; built on each show, disposed after.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_ring_pet_with_bg;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}
namespace vesk::contents::equipment::ui::reinforcement {
class buy_btn;
namespace ingredient {
class ingredient_group;
}
namespace stat {
class stat_group;
}
}  // namespace vesk::contents::equipment::ui::reinforcement

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

class ring_pet_material_slot;

class ring_pet_reinforcement : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 580;
  static constexpr double HEIGHT = 520;
  static constexpr int INGREDIENT_SLOTS = 2;

  ring_pet_reinforcement(int in_type, bool in_is_auto_remove);

  // The argument: the inventory index (int32_t), kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // Redraws from the stored index; false for no ring pet, no record or no price below
  // the maximum level.
  bool refresh() override;

  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv() const { return lv_; }
  const std::shared_ptr<ui::reinforcement::stat::stat_group>& stats() const { return stat_group_; }
  const std::shared_ptr<ring_pet_material_slot>& material() const { return material_slot_; }
  const std::shared_ptr<ui::reinforcement::ingredient::ingredient_group>& ingredients() const {
    return ingredient_group_;
  }
  const std::shared_ptr<ui::reinforcement::buy_btn>& btn_reinforcement() const { return btn_reinforcement_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  void on_reinforcement();
  void on_close();
  void on_refresh_item(int32_t in_inventory_index);

  int32_t inventory_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::shared_ptr<ui::reinforcement::stat::stat_group> stat_group_;
  std::shared_ptr<ring_pet_material_slot> material_slot_;
  std::shared_ptr<ui::reinforcement::ingredient::ingredient_group> ingredient_group_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<ui::reinforcement::buy_btn> btn_reinforcement_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle refresh_item_listener_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
