#pragma once
// The arena's paid-entry button: the caption "바로 입장" over the star-stone icon and the
// price of shop product 28 with thousands separators. Owned by the arena tab.
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

class btn_direct_enter : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 240;
  static constexpr double HEIGHT = 80;
  static std::shared_ptr<btn_direct_enter> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                  std::function<void()> in_on_press);
  // Writes the price again.
  void refresh();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  void dispose() override;

 private:
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_price_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
