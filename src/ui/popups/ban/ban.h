#pragma once
// The banned-account notice (kind 16): its only button ends the application.
#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::ban {

class ban : public common::obj::common_notice_abstract {
 protected:
  ban(int in_type, bool in_is_auto_remove);
  void on_show() override;
  void onClick() override;
};

}  // namespace vesk::ui::popups::ban
