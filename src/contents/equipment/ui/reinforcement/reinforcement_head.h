#pragma once
// The top of a reinforcement window, the same for equipment and ring pets: the backing,
// the title, the item's picture with its level badge below, and beside it the name
// and the stat rows.
#include <cstdint>
#include <memory>

namespace vesk::platform {
class display_object;
class display_object_container;
class image;
class text_field;
class texture;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}

namespace vesk::contents::equipment::ui::reinforcement {

namespace stat {
class stat_group;
}

struct reinforcement_head {
  static constexpr double PIC_X = 40;
  static constexpr double PIC_Y = 86;
  static constexpr double INFO_X = 160;

  std::shared_ptr<platform::image> img_bg;
  std::shared_ptr<platform::text_field> txt_title;
  std::shared_ptr<common::lv_equipment_reinforcement> lv;
  std::shared_ptr<platform::text_field> txt_name;
  std::shared_ptr<stat::stat_group> stat_group;

  // The picture of the atlas, or a solid in_rgb square of the given size when the atlas
  // lacks it or is a placeholder atlas (its nominal squares would bend the window).
  static std::shared_ptr<platform::texture> texture_or(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       const char* in_name, int in_width, int in_height,
                                                       uint32_t in_rgb);
  // Builds the top into in_parent of a window in_width x in_height and places in_pic.
  static reinforcement_head build(platform::display_object_container* in_parent,
                                  const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_width,
                                  double in_height, const std::shared_ptr<platform::display_object>& in_pic);
};

}  // namespace vesk::contents::equipment::ui::reinforcement
