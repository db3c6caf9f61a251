#pragma once
// The price button of the recipe detail: a caption, the currency picture of a pay type
// and the price as a plain number. A tap sends "click". Owned by the recipe detail, which
// places two of them (buy and make) on the same spot.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::equipment_manage::deck_detail {

class btn_make : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr double WIDTH = 170;
  static constexpr double HEIGHT = 64;

  static std::shared_ptr<btn_make> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                          const std::string& in_texture);
  // The currency picture of the pay type and the value without thousands separators.
  void set_info(int32_t in_pay_type, double in_value);
  void set_text(const std::string& in_caption);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_caption() const { return txt_caption_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  int32_t pay_type() const { return pay_type_; }
  void dispose() override;

 protected:
  btn_make() = default;

 private:
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_goods_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<platform::text_field> txt_value_;
  int32_t pay_type_ = -1;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_detail
