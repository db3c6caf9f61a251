/*
 * Draws a cooltime as a filling gauge with a seconds label. build() stacks whichever textures are
 * found, the label last so that it lies on top. The owner sets the full time with set_cooltime()
 * before refresh() can show a remaining time.
 */
#include "stages/ingame_abstract/game_ui/skill_cooltime.h"

#include <cmath>
#include <string>

#include "common_lib/font/font_finder.h"
#include "platform/display/fill_bar.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/ingame_texture.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<skill_cooltime> skill_cooltime::create() {
  auto overlay = platform::make_node<skill_cooltime>();
  overlay->build();
  return overlay;
}

void skill_cooltime::build() {
  set_touchable(false);
  if (auto tex = ingame_texture("skill_cooltime/gauge_bg")) {
    img_gauge_bg_ = platform::image::create(tex);
    add_child(img_gauge_bg_);
  }
  if (auto tex = ingame_texture("skill_cooltime/guage")) {
    gauge_ = platform::fill_bar::create(tex);
    add_child(gauge_);
  }
  // Label width when the plate texture is missing; otherwise the plate's own width replaces it.
  float plate_width = 40;
  if (auto tex = ingame_texture("skill_cooltime/time_bg")) {
    img_cooltime_bg_ = platform::image::create(tex);
    add_child(img_cooltime_bg_);
    plate_width = img_cooltime_bg_->width();
  }
  txt_cooltime_ = platform::text_field::create(
      plate_width, 20, "0", common_lib::font::font_finder::getInstance().noto_medium(), 14, 0xFFFFFF);
  txt_cooltime_->set_halign(platform::h_align::center);
  txt_cooltime_->set_valign(platform::v_align::center);
  add_child(txt_cooltime_);
}

bool skill_cooltime::refresh(double in_remain) {
  // Also keeps the division below from dividing by zero.
  if (cooltime_ <= 0) return false;
  // With a cooltime of 10 and 2.5 left, the gauge goes to 0.75 and the label reads "3", so it
  // reaches "0" only when no time is left.
  if (gauge_) gauge_->set_ratio(static_cast<float>(1 - in_remain / cooltime_));
  if (txt_cooltime_) {
    const double seconds = std::ceil(in_remain);
    txt_cooltime_->set_text(std::to_string(seconds < 0 ? 0 : static_cast<long long>(seconds)));
  }
  return true;
}

void skill_cooltime::dispose() {
  img_gauge_bg_.reset();
  gauge_.reset();
  img_cooltime_bg_.reset();
  txt_cooltime_.reset();
  // Makes a later refresh() return false.
  cooltime_ = 0;
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
