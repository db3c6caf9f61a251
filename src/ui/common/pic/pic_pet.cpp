#include "ui/common/pic/pic_pet.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/star_group.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

std::shared_ptr<pic_pet> pic_pet::create() {
  auto p = platform::make_node<pic_pet>();
  p->build();
  return p;
}

void pic_pet::build() {
  init_handlers();
  auto atlas = common_lib::image::image_manager::getInstance().get_atlas("common");
  auto tex = atlas ? atlas->get_texture("pet/star") : nullptr;
  if (!tex) return;
  star_ = star_group::create(95, 15, tex, nullptr);
  add_child(star_);
}

bool pic_pet::set_star(int in_star) {
  if (!star_) return false;
  const bool ok = star_->reset(in_star, false);
  if (ok) star_->show();
  return ok;
}

void pic_pet::hide_star() {
  if (star_) star_->hide();
}

void pic_pet::set_star_pos(double in_x, double in_y) {
  if (star_) star_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
}

void pic_pet::fit_stars(double in_width, double in_height) {
  if (!star_) return;
  star_->set_scale(1);
  const auto b = star_->get_bounds(star_.get());
  if (b.width > 0 && b.height > 0)
    star_->set_scale(
        std::min(1.0F, std::min(static_cast<float>(in_width) / b.width, static_cast<float>(in_height) / b.height)));
  set_star_pos(0, pic_height() - in_height);
}

void pic_pet::dispose() {
  if (is_disposed()) return;
  star_ = util::gpu::util::clear_sprite(star_);
  pic::dispose();
}

}  // namespace vesk::ui::common::pic
