#pragma once
// The soul-stone counter of the bolteron HUD: the reserve banked by the climb, with
// thousands separators, read when built and again on every "refresh_soul_stone" of the
// bolteron record. A touch that ends on its background opens the soul-stone detail.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::stages::dungeon_bolteron::game_ui::hud::obj {

class goods_soul_stone : public platform::display_object_container {
 public:
  static std::shared_ptr<goods_soul_stone> create();
  // Reads the reserve; a negative value leaves the text.
  bool refresh();
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  const std::shared_ptr<platform::button>& btn_bg() const { return btn_bg_; }
  void dispose() override;

 protected:
  goods_soul_stone() = default;

 private:
  void init();
  std::shared_ptr<platform::button> btn_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_value_;
  platform::listener_handle refresh_listener_;
};

}  // namespace vesk::stages::dungeon_bolteron::game_ui::hud::obj
