#pragma once
// The forced-exit notice (kind 71) after an unrecoverable fault in battle: the battle
// pauses and the only button ends the application.
#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::exit_force {

class exit_force : public common::obj::common_notice_abstract {
 protected:
  exit_force(int in_type, bool in_is_auto_remove);
  void on_show() override;
  void onClick() override;
};

}  // namespace vesk::ui::popups::exit_force
