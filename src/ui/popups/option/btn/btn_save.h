#pragma once
// The manual cloud save.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_save : public btn_abstract {
 public:
  static constexpr int TYPE = 0;

 protected:
  btn_save();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
