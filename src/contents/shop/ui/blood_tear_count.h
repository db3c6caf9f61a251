#pragma once
// The player's blood tear balance on the shop's blood tear page: a touchable background,
// the blood tear icon and the balance with thousands separators (a negative balance
// reads 0). It follows the wallet's "refresh_blood_tear" from its making to its disposal;
// a touch opens the blood tear detail popup. Without a background texture there is no
// widget (create answers null).
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::shop::ui {

class blood_tear_count : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 44;

  static constexpr double ICON_SIZE = 32;
  // The window a touch opens.
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_BLOOD_TEAR_DETAIL;
  // The name its window joins it by, which a touch runs.
  static constexpr const char* JOIN = "blood_tear";

  // Built on the atlas's "goods_bg"; null without that texture.
  static std::shared_ptr<blood_tear_count> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Writes the wallet's balance; false without a count text.
  bool refresh();
  std::string count_text() const;
  const std::shared_ptr<platform::button>& btn_bg() const { return btn_bg_; }
  void dispose() override;

 protected:
  blood_tear_count() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::shared_ptr<platform::texture>& in_bg);
  void on_touch();

  std::shared_ptr<platform::button> btn_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;
  platform::listener_handle wallet_listener_;
};

}  // namespace vesk::contents::shop::ui
