#pragma once
// Opens the credits.
#include "common_lib/popup/popup_enums.h"
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_credit : public btn_abstract {
 public:
  static constexpr int TYPE = 3;
  // The window a tap shows: the credits.
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_DEVELOPER;

  int opens() const override { return OPENS; }

 protected:
  btn_credit();
};

}  // namespace vesk::ui::popups::option::btn
