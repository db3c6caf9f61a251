#pragma once
// The currency icon and cost of the animal home's price buttons (the card's buy button
// and the shop rows): star stones, rubies, soul stones or star-add items, the cost with
// thousands separators. Owned by its button.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::animal::animal_home::obj {

class price_tag : public platform::display_object_container {
 public:
  static constexpr double ICON = 30;

  static std::shared_ptr<price_tag> create(double in_width, uint32_t in_color);
  // The icon of a pay type; null for a pay type without one (or art not loaded).
  static std::shared_ptr<platform::texture> pay_texture(int32_t in_pay_type);
  // False for a negative cost (the face stays as it was).
  bool set_info(int32_t in_pay_type, double in_cost);

  const std::shared_ptr<platform::image>& img_icon() const { return img_icon_; }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }
  int32_t pay_type() const { return pay_type_; }

  void dispose() override;

 protected:
  price_tag() = default;

 private:
  int32_t pay_type_ = -1;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_cost_;
};

}  // namespace vesk::contents::animal::animal_home::obj
