#pragma once
// A reward picture centred in a slot frame: the reward's atlas texture when it has one,
// otherwise its picture file through the queued loader. Without a frame the picture stays
// at the top left. Owned by the window that shows it.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::expedition::ui::pic_reward {

class pic_reward : public platform::display_object_container {
 public:
  static std::shared_ptr<pic_reward> create(const std::shared_ptr<platform::texture>& in_frame);

  // False when the reward has neither a texture nor a picture path.
  bool set_pic(int32_t in_type, int32_t in_index);
  const std::shared_ptr<::vesk::ui::common::pic::pic>& pic() const { return pic_; }
  const std::shared_ptr<platform::image>& img_frame() const { return img_frame_; }
  void dispose() override;

 protected:
  pic_reward() = default;

 private:
  void center();

  std::shared_ptr<platform::image> img_frame_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  platform::listener_handle load_listener_;
};

}  // namespace vesk::contents::expedition::ui::pic_reward
