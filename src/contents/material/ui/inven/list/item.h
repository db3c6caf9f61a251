#pragma once
// One row of the developer material catalogue: the material's picture and "name-count";
// in a test build a tap on the picture adds one of it.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::contents::material::logic::data {
class material_data;
}

namespace vesk::contents::material::ui::inven::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<150, 120> {
 public:
  static constexpr double PIC = 72;
  using sized_list_item::sized_list_item;
  ~item() override;

  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;
  // The picture's tap: one more of the material in a test build.
  void on_touch_pic();

  const std::shared_ptr<logic::data::material_data>& data() const { return data_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic>& picture() const { return pic_; }
  const std::shared_ptr<platform::image>& img_touch() const { return img_touch_; }

 protected:
  void init() override;

 private:
  platform::owner_token alive_;
  std::shared_ptr<logic::data::material_data> data_;
  std::shared_ptr<platform::image> img_touch_;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_name_;
  platform::listener_handle touch_;
};

}  // namespace vesk::contents::material::ui::inven::list
