#pragma once
// The duplicate-login notice (kind 14): the server holds a newer copy of this account;
// the game goes offline, pauses the battle and its only button ends the application.
#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::duplicate {

class duplicate : public common::obj::common_notice_abstract {
 protected:
  duplicate(int in_type, bool in_is_auto_remove);
  void on_show() override;
  void onClick() override;
};

}  // namespace vesk::ui::popups::duplicate
