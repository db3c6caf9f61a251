#pragma once
// The price button of the doll detail window: the button art, the currency's icon and
// the price in the currency's colour. Tapping it calls the window's handler. Owned by
// the window.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::buff_doll::ui::buff_doll_detail {

class btn_buy : public platform::display_object_container {
 public:
  static std::shared_ptr<btn_buy> create(const std::shared_ptr<platform::texture>& in_texture,
                                         std::function<void()> in_callback);
  // False for a negative cost; else the currency look (when the pay type changed) and
  // the price with thousands separators.
  bool set_info(int32_t in_pay_type, double in_cost);

  int32_t pay_type() const { return pay_type_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }

  void dispose() override;

 protected:
  btn_buy() = default;

 private:
  void init(const std::shared_ptr<platform::texture>& in_texture, std::function<void()> in_callback);
  int32_t pay_type_ = -1;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_price_;
};

}  // namespace vesk::contents::buff_doll::ui::buff_doll_detail
