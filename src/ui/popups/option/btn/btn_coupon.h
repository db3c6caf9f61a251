#pragma once
// Opens the coupon popup.
#include "common_lib/popup/popup_enums.h"
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_coupon : public btn_abstract {
 public:
  static constexpr int TYPE = 1;
  // The window a tap shows: the coupon window.
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_COUPON;

  int opens() const override { return OPENS; }

 protected:
  btn_coupon();
};

}  // namespace vesk::ui::popups::option::btn
