#pragma once
// Opens the maker's social page.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_facebook : public btn_abstract {
 public:
  static constexpr int TYPE = 6;

 protected:
  btn_facebook();
  void onClick() override;
};

}  // namespace vesk::ui::popups::option::btn
