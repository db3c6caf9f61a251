#pragma once
// Opens the coupon popup.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_coupon : public btn_abstract {
 public:
  static constexpr int TYPE = 1;

 protected:
  btn_coupon();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
