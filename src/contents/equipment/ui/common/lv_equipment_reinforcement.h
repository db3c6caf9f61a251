#pragma once
// The reinforcement level badge of the equipment screens: a background picture with the
// title "강화" and the level as "+n", both in cyan. Its parent owns it.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::common {

class lv_equipment_reinforcement : public platform::display_object_container {
 public:
  static constexpr uint32_t COLOR = 0x00FFFF;
  static constexpr double WIDTH = 70;
  static constexpr double HEIGHT = 30;

  // A missing texture leaves the background empty.
  static std::shared_ptr<lv_equipment_reinforcement> create(const std::shared_ptr<platform::texture>& in_bg);
  // "+" and the level (0 included); a negative level leaves the text as it was.
  void set_value(int32_t in_lv);
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  lv_equipment_reinforcement() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_bg);
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_value_;
};

}  // namespace vesk::contents::equipment::ui::common
