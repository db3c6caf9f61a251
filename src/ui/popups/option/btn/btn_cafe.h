#pragma once
// Opens the community forum page.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_cafe : public btn_abstract {
 public:
  static constexpr int TYPE = 5;

 protected:
  btn_cafe();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
