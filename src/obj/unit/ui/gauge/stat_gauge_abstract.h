#pragma once
// A unit's overhead stat gauge: a background picture and a fill gauge over it with a
// normal and a poison fill texture. The fill textures belong to the shared battle
// atlas; the gauge only points at them. Owned by the unit's overhead scene.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class fill_bar;
class texture;
}  // namespace vesk::platform

namespace vesk::obj::unit::ui::gauge {

class stat_gauge_abstract : public platform::display_object_container {
 public:
  // The hook that fills the gauge; false in the base.
  virtual bool set_info(double in_hp, double in_max_hp);
  bool show();
  bool hide();
  bool set_normal();
  bool set_poison();
  bool reset_y();
  void set_origin_y(double in_y) { origin_y_ = in_y; }
  double origin_y() const { return origin_y_; }
  const std::shared_ptr<platform::fill_bar>& gauge() const { return gauge_; }
  void dispose() override;

 protected:
  stat_gauge_abstract() = default;

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::fill_bar> gauge_;
  std::shared_ptr<platform::texture> tex_normal_;
  std::shared_ptr<platform::texture> tex_poison_;
  double origin_y_ = 0;
};

}  // namespace vesk::obj::unit::ui::gauge
