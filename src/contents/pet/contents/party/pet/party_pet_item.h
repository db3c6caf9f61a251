#pragma once
// One slot of a party: the slot background with the pet's picture, or its order number
// while empty, and the arrow shown in member-change mode. A completed tap on it sends
// "click" on itself with the pet index shown (-1 when empty). Owned by its slot group.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_pet;
}

namespace vesk::contents::pet::contents::party::pet {

class party_pet_item : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double SIZE = 110;
  static constexpr float STAR_HEIGHT = 20;

  static std::shared_ptr<party_pet_item> create(int32_t in_index,
                                                const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                int32_t in_order);

  // True when the picture shows the pet; otherwise the order number shows.
  bool set_info(int32_t in_pet_index);
  void set_mode_normal();
  void set_mode_member_change();
  void touch();
  int32_t pet_index() const { return pet_index_; }
  int32_t index() const { return index_; }
  const std::shared_ptr<platform::text_field>& txt_order() const { return txt_order_; }
  const std::shared_ptr<platform::image>& img_arrow() const { return img_arrow_; }
  const std::shared_ptr<vesk::ui::common::pic::pic_pet>& pic() const { return pic_; }
  void dispose() override;

 protected:
  explicit party_pet_item(int32_t in_index) : index_(in_index) {}

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, int32_t in_order);

  int32_t index_;
  int32_t pet_index_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<vesk::ui::common::pic::pic_pet> pic_;
  std::shared_ptr<platform::text_field> txt_order_;
  std::shared_ptr<platform::image> img_arrow_;
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::pet::contents::party::pet
