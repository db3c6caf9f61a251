#pragma once
// Asks for the store purchases to be restored (iOS).
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_purchase_restore : public btn_abstract {
 public:
  static constexpr int TYPE = 7;

 protected:
  btn_purchase_restore();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
