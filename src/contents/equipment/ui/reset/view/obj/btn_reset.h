#pragma once
// The reset button of the option reset view: the caption, the blood tear icon and the
// price of the reset's goods. A press sends "click" from the widget. Owned by the view.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::reset::view::obj {

class btn_reset : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr int32_t PAY_TYPE_BLOOD_TEAR = 7;
  static constexpr double WIDTH = 220;
  static constexpr double HEIGHT = 60;

  // Nothing is built without a texture.
  static std::shared_ptr<btn_reset> create(const std::shared_ptr<platform::texture>& in_texture);
  // The goods' cost with thousands separators; false (cost unchanged) without the record.
  bool set_info(int32_t in_goods_type);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }
  void dispose() override;

 protected:
  btn_reset() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_texture);

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_cost_;
};

}  // namespace vesk::contents::equipment::ui::reset::view::obj
