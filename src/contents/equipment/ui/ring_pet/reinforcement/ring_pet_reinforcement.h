#pragma once
// Popup kind 87: one owned ring pet's next reinforcement level: its picture, name with
// the current and next level, badge, the stats now and after, the ring pet material and
// ingredients needed and the price in rebirth points, and the button that asks for the
// step through the blacksmith. It stays open and shows the next level after each step,
// up to level 30. Opened with the inventory index; built on each show, disposed after.
#include <any>
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/reinforcement/reinforcement_popup.h"

namespace vesk::platform {
class button;
}
namespace vesk::ui::common::pic {
class pic_ring_pet_with_bg;
}

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

class ring_pet_material_slot;

class ring_pet_reinforcement : public ui::reinforcement::reinforcement_popup {
 public:
  static constexpr int INGREDIENT_SLOTS = 2;
  // The window the material slot opens, the ring pet material's description, and the name
  // the window joins the slot by, which the slot's tap runs.
  static constexpr unsigned MATERIAL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_MATERIAL_BRIEF;
  static constexpr const char* MATERIAL_JOIN = "ring_pet_material";

  ring_pet_reinforcement(int in_type, bool in_is_auto_remove);

  // The argument: the inventory index (int32_t), kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;
  // Redraws from the stored index; false for no ring pet, no record or no price below
  // the maximum level.
  bool refresh() override;

  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<ring_pet_material_slot>& material() const { return material_slot_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init_contents() override;
  void on_reinforcement() override;
  bool shows_index(int32_t in_inventory_index) const override { return in_inventory_index == inventory_index_; }

 private:
  void on_close();

  int32_t inventory_index_ = -1;
  std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg> pic_;
  std::shared_ptr<ring_pet_material_slot> material_slot_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
