#pragma once
// The ingredient needs of a reinforcement step: a row of slots, one per needed ingredient
// in price order, each showing the ingredient's icon and the needed count and greyed while
// the player owns fewer. A touch on a slot opens its ingredient's detail. The popup owns
// the row; the row owns its slots.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_records.h"
#include "contents/equipment/ui/reinforcement/ingredient/need_slot.h"

namespace vesk::contents::equipment::ui::reinforcement::ingredient {

class ingredient_item : public need_slot {
 public:
  static constexpr double SIZE = 70;

  static std::shared_ptr<ingredient_item> create();
  // False (nothing changed) for a need below 1; greyed while in_have < in_need.
  bool set_info(int32_t in_type, int32_t in_have, int32_t in_need);
  // reset keeps the slot's type.
  int32_t type() const { return type_; }
  void dispose() override;

  // The slot frame of the common atlas (a solid square without it) drawn in_size square
  // into in_parent; it takes the slot's touches.
  static std::shared_ptr<platform::image> init_slot_frame(platform::display_object_container* in_parent,
                                                          double in_size);
  // The outlined count at the bottom right of an in_size slot, hidden until set; it never
  // takes touches.
  static std::shared_ptr<platform::text_field> init_count(platform::display_object_container* in_parent, double in_size,
                                                          double in_y);

 protected:
  ingredient_item() = default;
  void on_touch(const platform::common_event& in_event) override;

 private:
  int32_t type_ = -1;
};

class ingredient_group : public platform::display_object_container {
 public:
  static constexpr double GAP = 16;

  // A size below 1 builds no slots.
  static std::shared_ptr<ingredient_group> create(int in_size);
  // Resets every slot, then fills one per need in order (a need of 0 leaves its slot
  // empty); needs beyond the last slot are not shown. False for no slots or no needs.
  bool set_info(const std::vector<logic::blacksmith::type_count_data>& in_needs);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::vector<std::shared_ptr<ingredient_item>>& items() const { return items_; }
  double row_width() const;
  void dispose() override;

 protected:
  ingredient_group() = default;

 private:
  std::vector<std::shared_ptr<ingredient_item>> items_;
};

}  // namespace vesk::contents::equipment::ui::reinforcement::ingredient
