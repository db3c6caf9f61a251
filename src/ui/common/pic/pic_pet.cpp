/*
 * Extends the picture widget with an optional star row and a name label that stands in while there
 * is no real picture. The label is created on first need, the stars at build time if their texture
 * exists. Both are placed against the picture box, so its size should be set first.
 */
#include "ui/common/pic/pic_pet.h"

#include <algorithm>

#include "common_lib/image/image_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/star_group.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::pic {

std::shared_ptr<pic_pet> pic_pet::create() {
  auto p = platform::make_node<pic_pet>();
  p->build();
  return p;
}

void pic_pet::build() {
  // The base create() is bypassed here, so the loader handlers must be made explicitly, or url
  // requests would have no handler to report to.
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
  // An accepted count also undoes an earlier hide_star; a refused one leaves the visibility alone.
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
  // The row shrinks to fit but is never enlarged: 120 x 20 stars in a 60 x 15 space scale by
  // min(0.5, 0.75) = 0.5.
  if (b.width > 0 && b.height > 0)
    star_->set_scale(
        std::min(1.0F, std::min(static_cast<float>(in_width) / b.width, static_cast<float>(in_height) / b.height)));
  // The reserved strip sits at the bottom of the box: height 100 with 15 for the stars gives y =
  // 85. This needs a fixed picture height, as an unset one is -1.
  set_star_pos(0, pic_height() - in_height);
}

void pic_pet::set_name(const std::string& in_name) {
  const auto tex = img_pic() ? img_pic()->get_texture() : nullptr;
  // The texture is examined just at this call, so call again after the picture changes to hide or
  // restore the name.
  const bool show = !in_name.empty() && (!tex || tex->is_placeholder());
  if (!show) {
    if (txt_name_) txt_name_->set_visible(false);
    return;
  }
  const double w = pic_width() > 0 ? pic_width() : 100;
  const double h = pic_height() > 0 ? pic_height() : 100;
  // Position and width are fixed at first use: a 100 x 100 box gives y = 28 and width 92. Later
  // calls change text and visibility, not the layout.
  if (!txt_name_) {
    constexpr double NAME_HEIGHT = 36, SIDE = 4;
    txt_name_ = util::gpu::util::init_text(this, SIDE, (h - NAME_HEIGHT) / 2 - 4, w - 2 * SIDE, NAME_HEIGHT, 15,
                                           0xFFFFFF, popups::popups_util::font(), "center", "center");
    txt_name_->set_outline(2, 0x000000);
    txt_name_->set_auto_scale(true);
    txt_name_->set_touchable(false);
    // Above the picture, under the stars.
    if (star_) set_child_index(txt_name_.get(), get_child_index(star_.get()));
  }
  util::gpu::util::set_text(txt_name_.get(), in_name);
  txt_name_->set_visible(true);
}

void pic_pet::dispose() {
  if (is_disposed()) return;
  txt_name_ = util::gpu::util::clear_text(txt_name_);
  star_ = util::gpu::util::clear_sprite(star_);
  pic::dispose();
}

}  // namespace vesk::ui::common::pic
