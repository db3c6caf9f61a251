/*
 * Builds an hp gauge from up to three textures and sets its fill from the current and maximum hp.
 * Each picture is optional, and the poison texture is only stored for a later swap.
 */
#include "obj/unit/ui/gauge/stat_gauge_normal.h"

#include <algorithm>

#include "platform/display/fill_bar.h"
#include "platform/display/image.h"

namespace vesk::obj::unit::ui::gauge {

std::shared_ptr<stat_gauge_normal> stat_gauge_normal::create(std::shared_ptr<platform::texture> in_bg,
                                                             std::shared_ptr<platform::texture> in_normal,
                                                             std::shared_ptr<platform::texture> in_poison) {
  // The constructor is protected, so std::make_shared could not call it.
  std::shared_ptr<stat_gauge_normal> g(new stat_gauge_normal());
  g->set_touchable(false);
  if (in_bg) {
    g->img_bg_ = platform::image::create(std::move(in_bg));
    g->add_child(g->img_bg_);
  }
  g->tex_normal_ = std::move(in_normal);
  g->tex_poison_ = std::move(in_poison);
  // Tests the member because in_normal has been moved from. The fill is added after the background
  // and so draws over it.
  if (g->tex_normal_) {
    g->gauge_ = platform::fill_bar::create(g->tex_normal_);
    g->add_child(g->gauge_);
  }
  return g;
}

bool stat_gauge_normal::set_info(double in_hp, double in_max_hp) {
  if (!gauge_) return false;
  // hp / max hp, so a max hp of 0 (a unit not yet built) shows an empty gauge, not NaN.
  const double ratio = in_max_hp > 0 ? std::clamp(in_hp / in_max_hp, 0.0, 1.0) : 0.0;
  // 30 of 120 hp gives 0.25, and 150 of 120 is held at 1.
  gauge_->set_ratio(static_cast<float>(ratio));
  return true;
}

}  // namespace vesk::obj::unit::ui::gauge
