/*
 * Shows one fog picture and wraps it round the screen. The constructor picks the texture, adds the
 * image and calls reset for a random start on the right; update then moves the whole container
 * left until the picture has left the screen, and calls reset again.
 */
#include "stages/ingame_abstract/bg_effect/item/fog/fog.h"

#include "logic/enums.h"
#include "platform/core/clock.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"

namespace vesk::stages::ingame_abstract::bg_effect::item::fog {

namespace {
constexpr int PLACEHOLDER_WIDTH = 600;
constexpr int PLACEHOLDER_HEIGHT = 120;
// A stand-in is a solid box; see-through so that it does not hide the field.
constexpr float PLACEHOLDER_ALPHA = 0.3f;
}  // namespace

fog::fog(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_vel) : vel_(in_vel) {
  std::shared_ptr<platform::texture> tex;
  if (in_atlas)
    tex = in_atlas->is_placeholder()
              ? platform::placeholder::make_texture("bg_effect_fog/fog", PLACEHOLDER_WIDTH, PLACEHOLDER_HEIGHT)
              : in_atlas->get_texture("fog");
  if (tex) {
    img_ = platform::image::create(tex);
    img_->set_position(0, 0);
    img_->set_scale(SCALE);
    img_->set_touchable(false);
    // in_atlas needs no null test here, since tex is only set when there is an atlas.
    if (in_atlas->is_placeholder()) img_->set_alpha(PLACEHOLDER_ALPHA);
    add_child(img_);
  }
  reset();
}

fog::~fog() = default;

bool fog::reset() {
  const double w = logic::enums::WIDTH;
  // A random value of 0 gives x = w, right at the edge, and 0.5 gives 1.5 w, so returning pictures
  // do not come back at a fixed interval.
  set_x(static_cast<float>(w + w * platform::random()));
  return true;
}

bool fog::update(double in_elapsed) {
  set_x(static_cast<float>(x() - vel_ * in_elapsed));
  // Tests the right edge of the picture: with a width of 1200 it wraps at x = -1200, not when its
  // left edge passes 0.
  if (img_ && x() + img_->width() <= 0) reset();
  return true;
}

void fog::dispose() {
  if (is_disposed()) return;
  if (img_) {
    img_->remove_from_parent(true);
    img_.reset();
  }
  vel_ = 0;
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_effect::item::fog
