/*
 * Shows the miss picture and animates it through the base's clock. The whole look of a moment
 * comes from apply, which needs only the origin and the elapsed time.
 */
#include "obj/effect/ui/damage_effect/damage_miss_effect.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "obj/effect/logic/effect_enum.h"
#include "platform/core/clock.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"

namespace vesk::obj::effect::ui::damage_effect {

std::shared_ptr<damage_miss_effect> damage_miss_effect::create() { return platform::make_node<damage_miss_effect>(); }

damage_miss_effect::damage_miss_effect() : damage_effect(logic::effect_enum::BASE_TYPE_DAMAGE_MISS) {
  auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", TEXTURE);
  if (!tex) {
    // A missing texture is reported and replaced by a placeholder of the same size, so the effect
    // still has a picture to show.
    platform::placeholder::report_missing("texture", TEXTURE);
    tex = platform::placeholder::make_texture(TEXTURE, static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
  }
  img_ = platform::image::create(tex);
  add_child(img_);
}

void damage_miss_effect::start_ani() { start_motion(); }

bool damage_miss_effect::apply(double in_time) {
  if (in_time < 0.15) {
    set_position(static_cast<float>(origin_x_ + platform::random() * 10 - 5),
                 static_cast<float>(origin_y_ + platform::random() * 10 - 5));
  }
  // The clamp keeps full opacity up to 0.35 s. At 0.75 s, (0.75 - 0.35) / 0.8 = 0.5 leaves half,
  // and at LIFE nothing is left.
  set_alpha(static_cast<float>(1 - std::clamp((in_time - 0.35) / 0.8, 0.0, 1.0)));
  return in_time < LIFE;
}

void damage_miss_effect::dispose() {
  if (is_disposed()) return;
  img_.reset();
  damage_effect::dispose();
}

}  // namespace vesk::obj::effect::ui::damage_effect
