#pragma once
// The animal buy button of the level-up part: the button art, the caption, the price
// slot with the currency icon and cost, and the stage from which the animal is sold.
// Sends "click". Owned by the level-up part.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::contents::animal::animal_home::obj {
class price_tag;
}

namespace vesk::contents::animal::animal_home::card::levelup::obj {

class btn_buy : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static std::shared_ptr<btn_buy> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False for a negative cost (the face stays as it was).
  bool set_info(int32_t in_pay_type, double in_cost, int32_t in_stage);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }

  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<::vesk::contents::animal::animal_home::obj::price_tag>& price() const { return price_; }
  const std::shared_ptr<platform::text_field>& txt_stage() const { return txt_stage_; }

  void dispose() override;

 protected:
  btn_buy() = default;

 private:
  void init(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<::vesk::contents::animal::animal_home::obj::price_tag> price_;
  std::shared_ptr<platform::text_field> txt_stage_;
};

}  // namespace vesk::contents::animal::animal_home::card::levelup::obj
