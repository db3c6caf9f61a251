#pragma once
// The heroine's portrait on the arena tab with the "option" mark and its caption; a touch
// that ends on the portrait runs the holding window's join (JOIN), which opens the heroine's
// PvP team screen for loadout 3. Owned by the arena tab.
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

class hero_setting : public platform::display_object_container {
 public:
  static constexpr double SIZE = 80;
  // The heroine's PvP loadout.
  static constexpr int SET_INDEX_PVP = 3;
  // The window a touch on the portrait shows: the heroine's PvP team screen.
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_HERO_MANAGE_PVP;
  // The holding window's join of the portrait, given SET_INDEX_PVP.
  static constexpr const char* JOIN = "arena_hero_setting";
  static std::shared_ptr<hero_setting> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool on_touch();
  // The settings badge on the portrait's corner, which a touch reaches as the portrait.
  const std::shared_ptr<platform::image>& badge() const { return img_option_; }
  void dispose() override;

 private:
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::image> img_option_;
  std::shared_ptr<platform::text_field> txt_;
  platform::listener_handle touch_listener_;
  platform::listener_handle option_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
