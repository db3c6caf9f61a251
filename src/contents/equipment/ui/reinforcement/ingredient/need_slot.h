#pragma once
// One slot of a reinforcement step's needs, as the ingredient row and the ring pet
// material slot have it: the slot frame that takes the touches, the icon and the
// outlined count of the need above it (hidden until set), greyed while the player owns
// fewer than needed. The kind gives the icon and what a touch opens.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/color_matrix_filter.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"

namespace vesk::contents::equipment::ui::reinforcement::ingredient {

class need_slot : public platform::display_object_container {
 public:
  // Hides the icon and count and takes the grey off.
  bool reset();
  bool is_grey() const { return filter() != nullptr; }
  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 protected:
  need_slot() = default;
  // The frame in_size square, the hidden icon of in_icon at (in_icon_x, in_icon_y) and the
  // hidden count at in_count_y; touches go to on_touch.
  void build_slot(double in_size, const std::shared_ptr<platform::texture>& in_icon, double in_icon_x, double in_icon_y,
                  double in_count_y);
  // Shows in_need with the icon (in_icon when given) in_icon_size square; greyed while
  // in_have < in_need.
  void show_need(std::shared_ptr<platform::texture> in_icon, double in_icon_size, int32_t in_have, int32_t in_need);
  virtual void on_touch(const platform::common_event& in_event) = 0;

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;

 private:
  std::shared_ptr<platform::color_matrix_filter> grey_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::equipment::ui::reinforcement::ingredient
