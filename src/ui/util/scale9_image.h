#pragma once
// A picture that stretches without distorting its borders: the texture is cut by a grid
// into nine sub-textures (sharing its pixels); corners keep their size, edges stretch one
// way, the centre both. Trimmed atlas frames are honoured (the grid is in untrimmed
// pixels). Setting width or height re-lays the pieces; the container's scale never changes.
#include <array>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
class image;
}  // namespace vesk::platform

namespace vesk::ui::util {

class scale9_image : public platform::display_object_container {
 public:
  static constexpr int TYPE_TOP_LEFT = 0, TYPE_TOP_CENTER = 1, TYPE_TOP_RIGHT = 2, TYPE_MID_LEFT = 3,
                       TYPE_MID_CENTER = 4, TYPE_MID_RIGHT = 5, TYPE_BTM_LEFT = 6, TYPE_BTM_CENTER = 7,
                       TYPE_BTM_RIGHT = 8;

  // in_grid: x = left column width, y = top row height, width/height = the centre.
  static std::shared_ptr<scale9_image> create(const std::shared_ptr<platform::texture>& in_texture,
                                              platform::rectangle in_grid);

  void set_width(float in_v) override;
  void set_height(float in_v) override;
  void set_smoothing(const std::string& in_smoothing);
  // Releases every piece (their sub-textures disposed when asked); false when already cleared.
  bool clear(bool in_dispose_texture = true);
  // The piece of a slot, null when that slot stayed empty.
  std::shared_ptr<platform::image> piece(int in_slot) const;

 protected:
  scale9_image(const std::shared_ptr<platform::texture>& in_texture, platform::rectangle in_grid);

 private:
  std::array<std::shared_ptr<platform::image>, 9> pieces_{};
  bool cleared_ = false;
};

}  // namespace vesk::ui::util
