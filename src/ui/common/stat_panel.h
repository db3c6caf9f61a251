#pragma once
// The frame of a card popup's stat side panel (400 x 560): the "stat/bg" background,
// which takes the touches so that they do not reach what lies behind, the level line, a
// "stat/line" rule under it at 60 and one at the foot of the stats, and a close button.
// Showing or hiding it sends "refresh_pos" so that the popup lays itself out again. The
// kind adds its stats between the rules. Owned by the popup's group.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common {

class stat_panel : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 400;
  static constexpr double HEIGHT = 560;

  void show();
  void hide();
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  stat_panel() = default;
  // The background, the level line (at in_level_x, in_level_width wide, in_level_size
  // letters) and the upper rule.
  void init_top(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_level_x, double in_level_width,
                double in_level_size);
  // The lower rule at in_line_y and the close button, which hides the panel.
  void init_bottom(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_line_y);

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::ui::common
