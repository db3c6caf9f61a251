#include "ui/common/star_group.h"

#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;

std::shared_ptr<star_group> star_group::create(double in_width, double in_step,
                                               std::shared_ptr<platform::texture> in_tex,
                                               std::shared_ptr<platform::texture> in_tex_blood) {
  return platform::make_node<star_group>(in_width, in_step, std::move(in_tex), std::move(in_tex_blood));
}

star_group::star_group(double in_width, double in_step, std::shared_ptr<platform::texture> in_tex,
                       std::shared_ptr<platform::texture> in_tex_blood)
    : tex_(std::move(in_tex)), tex_blood_(std::move(in_tex_blood)), rect_width_(in_width), offset_x_(in_step) {
  set_touchable(false);
}

void star_group::clear_items() {
  // The textures are atlas regions: the images go, the regions stay with the atlas.
  for (auto& img : items_) kit::clear_img(img, false);
  items_.clear();
}

bool star_group::reset(int in_star_count, bool in_is_blood) {
  if (!tex_) return false;
  clear_items();
  if (in_star_count < 1 || in_star_count > MAX_STAR) return false;
  const auto& tex = in_is_blood ? tex_blood_ : tex_;
  if (!tex) return true;  // a blood row without a blood texture shows nothing
  // A star wider than the step (a stand-in picture, say) is shrunk to the step, so that
  // neighbours never cover each other.
  const double tex_w = tex->width();
  const double size = tex_w > offset_x_ && offset_x_ > 1 ? offset_x_ - 1 : tex_w;
  const double scale = tex_w > 0 ? size / tex_w : 1;
  const double first_centre = rect_width_ / (in_star_count + 1);
  for (int i = 0; i < in_star_count; ++i) {
    const double centre = first_centre + i * offset_x_;
    auto img = kit::init_img_using_texture(this, tex, centre - size / 2, 0);
    if (!img) continue;
    if (scale != 1) img->set_scale(static_cast<float>(scale));
    items_.push_back(img);
  }
  return true;
}

void star_group::dispose() {
  if (is_disposed()) return;
  clear_items();
  tex_.reset();
  tex_blood_.reset();
  rect_width_ = offset_x_ = 0;
  display_object_container::dispose();
}

}  // namespace vesk::ui::common
