#pragma once
// The device-link button: it draws nothing and no popup places it.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_sync : public btn_abstract {
 public:
  static constexpr int TYPE = 4;

 protected:
  btn_sync();
};

}  // namespace vesk::ui::popups::option::btn
