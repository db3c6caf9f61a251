#pragma once
// Opens the credits.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_credit : public btn_abstract {
 public:
  static constexpr int TYPE = 3;

 protected:
  btn_credit();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
