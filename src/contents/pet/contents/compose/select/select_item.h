#pragma once
// One card slot of the compose panel: the slot background and, while it holds a card,
// the pet's small picture. A completed tap sends "click". Owned by its select_group.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_pet;
}

namespace vesk::contents::pet::contents::compose::select {

class select_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double SIZE = 50;

  static std::shared_ptr<select_item> create(const std::shared_ptr<platform::texture>& in_bg);

  bool set_info(int32_t in_pet_index);
  void reset();
  bool is_exist() const { return pet_index_ >= 0; }
  int32_t pet_index() const { return pet_index_; }
  void dispose() override;

 protected:
  select_item() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_bg);

  int32_t pet_index_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<vesk::ui::common::pic::pic_pet> pic_;
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::pet::contents::compose::select
