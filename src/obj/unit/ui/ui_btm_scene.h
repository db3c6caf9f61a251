#pragma once
// The under-unit scene: the magic circle shown while the unit carries buff marks.
// Made by the unit in its init; takes no touches.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::obj::unit::deco {
class magic_circle;
}

namespace vesk::obj::unit::ui {

class ui_btm_scene : public platform::display_object_container {
 public:
  static std::shared_ptr<ui_btm_scene> create();
  // Only once; the circle is sized for the unit's body width.
  bool init_magic_circle(double in_unit_width);
  bool magic_circle_show(double in_unit_width);
  bool magic_circle_hide();
  const std::shared_ptr<deco::magic_circle>& get_magic_circle() const { return magic_circle_; }
  void dispose() override;

 protected:
  ui_btm_scene() = default;

 private:
  std::shared_ptr<deco::magic_circle> magic_circle_;
};

}  // namespace vesk::obj::unit::ui
