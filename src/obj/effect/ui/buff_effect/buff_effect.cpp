/*
 * Shows a gain as text and animates it as a function of elapsed time: set_info() fills the text,
 * start_ani() starts the motion, and apply() sets opacity and height for a given moment.
 */
#include "obj/effect/ui/buff_effect/buff_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "obj/effect/logic/effect_enum.h"
#include "platform/display/text_field.h"

namespace vesk::obj::effect::ui::buff_effect {

std::shared_ptr<buff_effect> buff_effect::create() { return platform::make_node<buff_effect>(); }

buff_effect::buff_effect() : damage_effect(logic::effect_enum::BASE_TYPE_BUFF_STRING) { txt_ = add_text(DEFAULT_SIZE); }

bool buff_effect::set_info(double in_value, uint32_t in_color, uint32_t in_size) {
  if (!txt_) return false;
  txt_->set_text("+" + std::to_string(text_number(std::floor(in_value))));
  txt_->set_color(in_color);
  txt_->set_font_size(static_cast<float>(in_size));
  return true;
}

void buff_effect::start_ani() { start_motion(); }

bool buff_effect::apply(double in_time) {
  // Stays 0 until 0.5 s. At 0.75 s it is 0.5, giving opacity 0.5 and a position 15 px above the
  // origin.
  const double rise = std::clamp((in_time - 0.5) / 0.5, 0.0, 1.0);
  const double alpha = in_time < 0.3 ? in_time / 0.3 : 1 - rise;
  set_alpha(static_cast<float>(alpha));
  set_position(static_cast<float>(origin_x_), static_cast<float>(origin_y_ - 30 * rise));
  return in_time < LIFE;
}

void buff_effect::dispose() {
  // Makes a repeated dispose() harmless.
  if (is_disposed()) return;
  txt_.reset();
  damage_effect::dispose();
}

}  // namespace vesk::obj::effect::ui::buff_effect
