#pragma once
// The blood-tear balance: the owner's background picture (touchable: a touch that ends on
// it runs its join in the window holding it, which opens popup 131; a balance in no window,
// or in one that did not join it, opens nothing), the currency icon and the balance with
// thousands separators (a negative balance reads 0). It follows the wallet's "refresh_blood_tear" from its
// creation to its disposal. Owned by the screen that shows it.
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::ui::common::blood_tear {

class blood_tear_count : public platform::display_object_container {
 public:
  // The wallet's pay type of blood tears (its icon is the shop's picture of that type).
  static constexpr int32_t PAY_TYPE_BLOOD_TEAR = 7;
  static constexpr double WIDTH = 220;
  static constexpr double HEIGHT = 44;
  // The window a touch on the background opens: the blood tears' detail.
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_BLOOD_TEAR_DETAIL;
  // The name its window joins the background by when it is given none.
  static constexpr const char* JOIN = "blood_tear";
  // No touch area without a background. in_join is the name its window joins the background
  // by (join_name), which a touch runs.
  static std::shared_ptr<blood_tear_count> create(const std::shared_ptr<platform::texture>& in_bg,
                                                  std::string in_join = JOIN);
  bool refresh();
  bool on_touch();
  const std::string& join_name() const { return join_; }
  const std::shared_ptr<platform::image>& img_bg() const { return img_bg_; }
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  void dispose() override;

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_count_;
  platform::listener_handle wallet_listener_;
  platform::listener_handle touch_listener_;
  bool did_add_event_ = false;
  std::string join_;
};

}  // namespace vesk::ui::common::blood_tear
