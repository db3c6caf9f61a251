#pragma once
// The hero card's five worn-item slots (weapon, shield, armour, ring, second ring) of
// one loadout, and which of them is selected. A second press on the selected slot
// announces the item again and, where toggling is on, takes it off. Owned by the card.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}

namespace vesk::contents::equipment::ui::hero::card {

// One slot: the framed item picture with its grade and set-armour symbols (the touch
// target), the type icon while empty, the reinforcement level and the check mark.
class equipment_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 89;
  static constexpr double HEIGHT = 102;

  static std::shared_ptr<equipment_item> create(int32_t in_part,
                                                const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                const std::string& in_check_texture);
  // Shows the slot's part of a loadout (-1 the loadout in force). False only for a worn
  // item without table data (the slot is then shown empty).
  bool refresh(int32_t in_set_index);
  bool select();
  bool unselect();
  int32_t part() const { return part_; }
  int32_t inventory_index() const { return inventory_index_; }
  // The touch on the item picture: "click" with the slot, only while it holds an item.
  void on_touch();

  const std::shared_ptr<platform::image>& img_type() const { return img_type_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg>& pic() const { return pic_; }
  const std::shared_ptr<platform::text_field>& txt_reinforcement() const { return txt_reinforcement_; }
  const std::shared_ptr<platform::image>& img_check() const { return img_check_; }
  void dispose() override;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_check_texture);
  bool empty();
  int32_t part_ = -1;
  int32_t inventory_index_ = -1;
  std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  std::shared_ptr<platform::image> img_type_;
  platform::listener_handle touch_;
  std::shared_ptr<platform::text_field> txt_reinforcement_;
  std::shared_ptr<platform::image> img_check_;
};

class equipment_group : public platform::display_object_container {
 public:
  static constexpr int32_t PARTS = 5;

  static std::shared_ptr<equipment_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 const std::string& in_check_texture, bool in_is_toggle,
                                                 int32_t in_set_index);
  bool refresh();
  // False when no slot was selected.
  bool unselect();
  // A slot's press (what its "click" runs).
  void on_click(equipment_item& in_item);
  const std::shared_ptr<equipment_item>& item(int32_t in_part) const { return items_.at(in_part); }
  equipment_item* selected() const { return select_; }
  void dispose() override;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_check_texture);
  std::array<std::shared_ptr<equipment_item>, PARTS> items_{};
  std::array<platform::listener_handle, PARTS> clicks_{};
  equipment_item* select_ = nullptr;
  bool is_toggle_ = false;
  int32_t set_index_ = -1;
};

}  // namespace vesk::contents::equipment::ui::hero::card
