/*
 * Builds a flat tinted disc sized from the unit's width, hidden until show, which also derives the
 * life-span factor from the current game speed.
 */
#include "obj/unit/deco/magic_circle.h"

#include <algorithm>

#include "logic/battle/battle_manager.h"
#include "platform/display/quad.h"

namespace vesk::obj::unit::deco {

namespace {
constexpr double PARTICLE_SIZE = 64;  // the placeholder particle's start and end size
}

std::shared_ptr<magic_circle> magic_circle::create(double in_unit_width) {
  std::shared_ptr<magic_circle> c(new magic_circle());
  c->set_touchable(false);
  // Widths below 1 count as 1, so the scale stays positive; the cap then limits very wide units.
  const double scale = std::min(std::max(in_unit_width, 1.0) / PARTICLE_SIZE * SCALE_OFFSET, MAX_SCALE);
  const float w = static_cast<float>(PARTICLE_SIZE * scale), h = w * 0.25f;
  auto disc = platform::quad::create(w, h, 0x60C0FF);
  disc->set_alpha(0.6f);
  // Centres the disc on the container's origin: w 64 gives h 16 and position (-32, -8).
  disc->set_position(-w * 0.5f, -h * 0.5f);
  c->effect_ = disc;
  c->add_child(disc);
  c->set_visible(false);
  return c;
}

bool magic_circle::show() {
  const double speed = logic::battle::battle_manager::getInstance().game_speed_multiply(1);
  // Speed 2 gives 0.5; zero or less falls back to 1, avoiding the division.
  life_span_factor_ = speed > 0 ? 1 / speed : 1;
  set_visible(true);
  if (effect_) effect_->set_visible(true);
  return true;
}

bool magic_circle::hide() {
  set_visible(false);
  if (effect_) effect_->set_visible(false);
  return true;
}

void magic_circle::dispose() {
  effect_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::deco
