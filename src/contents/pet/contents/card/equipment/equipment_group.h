#pragma once
// The pet card's ring slot and ring pet slot. A first tap on a slot selects it and asks
// for the item's detail; a second tap on the selected slot asks again and, with toggling
// on, takes the item off the pet. A tap on an empty slot clears the selection and sends
// "empty_ring" or "empty_ring_pet", on which the card opens the store of what the slot
// takes. Built once by the pet card and refreshed per pet.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::pet::contents::card::equipment {

class stat_obj_item;
class equipment_item;
class ring_pet_item;

class equipment_group : public platform::display_object_container {
 public:
  static constexpr double GAP = 12;
  // The unit type of a pet for the equipment manager.
  static constexpr int32_t UNIT_TYPE_PET = 1;
  static constexpr const char* EVENT_EMPTY_RING = "empty_ring";
  static constexpr const char* EVENT_EMPTY_RING_PET = "empty_ring_pet";

  static std::shared_ptr<equipment_group> create(const std::shared_ptr<platform::texture>& in_check,
                                                 bool in_is_toggle_enable = true);
  bool refresh(int32_t in_pet_index, int32_t in_dungeon_index);
  // True when a slot was selected (it is unselected now).
  bool unselect();
  void on_click(stat_obj_item& in_slot);
  void on_click_empty(const stat_obj_item& in_slot);

  const std::shared_ptr<equipment_item>& ring() const { return ring_; }
  const std::shared_ptr<ring_pet_item>& ring_pet() const { return ring_pet_; }
  const stat_obj_item* selected() const { return selected_; }
  void dispose() override;

 protected:
  explicit equipment_group(bool in_is_toggle_enable) : is_toggle_enable_(in_is_toggle_enable) {}

 private:
  void build(const std::shared_ptr<platform::texture>& in_check);
  void touch(const stat_obj_item& in_slot) const;

  std::shared_ptr<equipment_item> ring_;
  std::shared_ptr<ring_pet_item> ring_pet_;
  stat_obj_item* selected_ = nullptr;
  bool is_toggle_enable_;
  int32_t pet_index_ = -1;
  int32_t dungeon_index_ = -1;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::contents::pet::contents::card::equipment
