#pragma once
// The picture set just above a unit to mark who speaks while a message box shows the
// words. Built from the overlay's atlas; the overlay owns it for one tutorial run.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::logic::util {
struct rect;
}

namespace vesk::tutorial::ui::tool {

class talk_bubble : public platform::display_object_container {
 public:
  static constexpr double GAP = 10;

  static std::shared_ptr<talk_bubble> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // Centred over the rectangle with its lower edge GAP px above the rectangle's top;
  // false for a missing rectangle. Does not show the bubble.
  bool set_info(const vesk::logic::util::rect* in_rect);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // The picture's size as taken at construction (0 without the picture).
  double bubble_width() const { return width_; }
  double bubble_height() const { return height_; }
  void dispose() override;

 protected:
  talk_bubble() = default;

 private:
  std::shared_ptr<platform::image> img_bg_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace vesk::tutorial::ui::tool
