#pragma once
// The member block of the set effect popup: for each equipment type in order and each
// member base of the set, a picture of the base's first item record in the SET frame
// (side by side) and a line with the base name marked worn in the judged loadout, held in
// the inventory or missing (stacked under the pictures). Owned by the popup; emptied and
// refilled by every set_info.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}
namespace vesk::contents::equipment::logic::set_data {
class equipment_set_data;
}

namespace vesk::contents::equipment::ui::set_effect {

class set_equipment_group : public platform::display_object_container {
 public:
  static constexpr uint32_t COLOR_EQUIP = 0xCC00FF;
  static constexpr uint32_t COLOR_OTHER = 0x777777;
  static constexpr double WIDTH = 480;
  static constexpr double PIC_GAP = 104;
  static constexpr double LINE_HEIGHT = 26;

  static std::shared_ptr<set_equipment_group> create();
  // False (and empty) for no record; in_set_index is the loadout, -1 the one in use.
  bool set_info(const logic::set_data::equipment_set_data* in_set, int32_t in_set_index);
  double content_height() const;

  const std::vector<std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg>>& pics() const { return pics_; }
  const std::vector<std::shared_ptr<platform::text_field>>& lines() const { return lines_; }
  void dispose() override;

 protected:
  set_equipment_group() = default;

 private:
  void clear_block();
  std::vector<std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg>> pics_;
  std::vector<std::shared_ptr<platform::text_field>> lines_;
};

}  // namespace vesk::contents::equipment::ui::set_effect
