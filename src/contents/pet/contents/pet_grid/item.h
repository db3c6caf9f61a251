#pragma once
// One cell of a pet grid: the slot background, the pet's picture with its stars (grown
// stars when owned) and its level when owned. A tap that is not a drag tells the grid.
// Made by the grid; its layer moves between the grid's recycled row sprites.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_pet;
}

namespace vesk::contents::pet::contents::pet_grid {

class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double SIZE = 104;
  static constexpr float STAR_HEIGHT = 20;
  using list_item::list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  double width() const override { return SIZE; }
  double height() const override { return SIZE; }
  int32_t pet_index() const { return pet_index_; }
  const std::shared_ptr<platform::image>& img_touch() const { return img_touch_; }
  // The level or party mark under the picture.
  const std::shared_ptr<platform::text_field>& txt_lv() const { return txt_lv_; }
  bool click();
  bool clear() override;

 protected:
  void init() override;

 private:
  int32_t pet_index_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<vesk::ui::common::pic::pic_pet> pic_;
  std::shared_ptr<platform::text_field> txt_lv_;
  std::shared_ptr<platform::image> img_touch_;
  platform::listener_handle touch_listener_;
  platform::owner_token alive_;
};

}  // namespace vesk::contents::pet::contents::pet_grid
