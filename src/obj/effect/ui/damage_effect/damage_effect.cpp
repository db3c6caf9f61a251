/*
 * Runs the timed life of a damage text. show calls start_ani, where a subclass calls start_motion;
 * the juggler then drives advance_time, which sums the seconds and hands them to apply until that
 * returns false. complete then hides the text, which also stops the motion, and sends the
 * completion event. set_pos has to come before show, because subclasses place their frames from
 * that origin.
 */
#include "obj/effect/ui/damage_effect/damage_effect.h"

#include <algorithm>
#include <cmath>

#include "common_lib/font/font_finder.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/text_field.h"

namespace vesk::obj::effect::ui::damage_effect {

long long damage_effect::text_number(double in_whole) {
  // The largest double below 2^63 (2^63 itself no longer fits).
  constexpr double LIMIT = 9223372036854774784.0;
  if (std::isnan(in_whole)) return 0;
  // The lower bound is -LIMIT as well, so infinities of either sign convert without overflow.
  return static_cast<long long>(std::clamp(in_whole, -LIMIT, LIMIT));
}

void damage_effect::show(double) {
  set_visible(true);
  set_alpha(1);
  start_ani();
}

void damage_effect::hide() {
  stop_motion();
  effect_abstract::hide();
}

void damage_effect::start_ani() {}

bool damage_effect::set_pos(double in_x, double in_y) {
  origin_x_ = in_x;
  origin_y_ = in_y;
  set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  return true;
}

std::shared_ptr<platform::text_field> damage_effect::add_text(float in_size) {
  auto txt = platform::text_field::create(200, 100, "", common_lib::font::font_finder::getInstance().noto_bold_stroke(),
                                          in_size, 0xFFFFFF);
  txt->set_halign(platform::h_align::center);
  txt->set_valign(platform::v_align::top);
  txt->set_auto_scale(true);
  add_child(txt);
  return txt;
}

void damage_effect::dispose() {
  if (is_disposed()) return;
  stop_motion();
  origin_x_ = origin_y_ = 0;
  effect_abstract::dispose();
}

void damage_effect::start_motion() {
  time_ = 0;
  is_moving_ = true;
  auto& clock = platform::juggler::real_time();
  if (!clock.contains(this)) clock.add(std::static_pointer_cast<damage_effect>(shared_from_this()));
  // Draws the first frame at once, so a reused text does not keep its last position and opacity
  // until the next step.
  apply(0);
}

void damage_effect::stop_motion() {
  is_moving_ = false;
  platform::juggler::real_time().remove(this);
}

void damage_effect::advance_time(double in_seconds) {
  if (!is_moving_ || is_disposed()) return;
  time_ += in_seconds;
  if (!apply(time_)) complete();
}

}  // namespace vesk::obj::effect::ui::damage_effect
