#pragma once
// A star-stone price on a button of the reward box windows: the star stone picture and
// the amount beside it, both children of the button that take no touches.
#include <memory>

namespace vesk::platform {
class display_object_container;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::reward_box::ui::obj {

struct star_stone_price {
  std::shared_ptr<platform::image> icon;
  std::shared_ptr<platform::text_field> amount;

  // The picture (28 by 28) at in_x, in_y; the amount to its right, in_amount_width wide.
  static star_stone_price make(platform::display_object_container* in_button, double in_x, double in_y,
                               double in_amount_width);
  void set_amount(double in_amount) const;
  void clear();
};

}  // namespace vesk::contents::reward_box::ui::obj
