#pragma once
// Opens the game's page in the store of the build.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_review : public btn_abstract {
 public:
  static constexpr int TYPE = 2;

 protected:
  btn_review();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
