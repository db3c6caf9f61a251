#pragma once
// The blood-tear price button: a button from the given picture with the blood-tear icon
// and the price with thousands separators, right-aligned; a press sends "click". Owned by
// the row or pane that shows it.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::common::blood_tear {

class btn_buy : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 170;
  static constexpr double HEIGHT = 50;
  static std::shared_ptr<btn_buy> create(const std::shared_ptr<platform::texture>& in_texture);
  void set_price(double in_price);
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }
  void dispose() override;

 private:
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_price_;
};

}  // namespace vesk::ui::common::blood_tear
