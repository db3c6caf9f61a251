#pragma once
// The slot of the ring pet material a reinforcement step needs: the frame, the
// material's picture, the needed count and a grey filter while fewer are owned. A tap on
// the frame opens the material's detail popup, filled or empty.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class color_matrix_filter;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::ring_pet::reinforcement {

class ring_pet_material_slot : public platform::display_object_container {
 public:
  static constexpr double SIZE = 53;

  static std::shared_ptr<ring_pet_material_slot> create();

  // False, with nothing changed, for a need below 1.
  bool set_info(int32_t in_need);
  bool reset();

  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  bool is_grey() const;

  void dispose() override;

 protected:
  ring_pet_material_slot() = default;

 private:
  void build();
  void on_touch(const platform::common_event& in_event);

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<platform::color_matrix_filter> grey_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::reinforcement
