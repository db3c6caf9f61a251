#pragma once
// The account reset: two questions, then the unlink and the reset of every saved group.
#include "ui/popups/option/btn/btn_abstract.h"

namespace vesk::ui::popups::option::btn {

class btn_account_reset : public btn_abstract {
 public:
  static constexpr int TYPE = 8;

 protected:
  btn_account_reset();
  void onClick() override;

 private:
  void ask_again();
  static void run_reset();
};

}  // namespace vesk::ui::popups::option::btn
