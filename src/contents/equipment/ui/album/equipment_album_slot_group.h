#pragma once
// The slots of one album page in an overview row: up to ten equipment kinds side by
// side, each with its picture, dimmed while the album lacks it, and the held item's
// level, red while below the page's required level. A tap on a slot opens the page
// popup (kind 123) at that kind. Owned by its overview row.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::contents::equipment::logic::equipment_album_data {
class equipment_album_data;
}

namespace vesk::contents::equipment::ui::album {

class equipment_album_slot_group : public platform::display_object_container {
 public:
  static constexpr std::size_t MAX_SLOTS = 10;
  static constexpr double SLOT = 52;
  static constexpr double GAP = 4;
  static constexpr uint32_t COLOR_LV_OK = 0xFFFFFF;
  static constexpr uint32_t COLOR_LV_LOW = 0xFF4444;

  struct slot_state {
    int32_t equipment_index = -1;
    bool is_have = false;
    int32_t lv = 0;
    bool is_reached = false;
    bool operator==(const slot_state&) const = default;
  };

  // in_can_click: whether a tap counts now (false while the owner list is dragged).
  static std::shared_ptr<equipment_album_slot_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                            std::function<bool()> in_can_click = {});
  // Shows the page's kinds in slot order; false for no page.
  bool refresh(const logic::equipment_album_data::equipment_album_data* in_page);
  // Redraws the slots of that kind at the entry's level against the required one; true
  // when the page has such a slot.
  bool refresh_have(int32_t in_equipment_index, int32_t in_lv, int32_t in_required_lv);
  const std::vector<slot_state>& states() const { return states_; }
  const std::vector<std::shared_ptr<platform::button>>& slots() const { return btns_; }
  void dispose() override;

 protected:
  explicit equipment_album_slot_group(std::shared_ptr<platform::texture_atlas> in_atlas)
      : atlas_(std::move(in_atlas)) {}

 private:
  void draw(std::size_t in_slot);
  void click(std::size_t in_slot);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::function<bool()> can_click_;
  int32_t page_index_ = -1;
  std::vector<slot_state> states_;
  std::vector<std::shared_ptr<platform::button>> btns_;
  std::vector<std::shared_ptr<platform::text_field>> txt_lvs_;
};

}  // namespace vesk::contents::equipment::ui::album
