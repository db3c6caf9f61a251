#pragma once
// The notice that the local save comes from a newer client (kind 69): offline, paused,
// and its button sends the player to the store as often as it is tapped.
#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::version_low {

class version_low : public common::obj::common_notice_abstract {
 protected:
  version_low(int in_type, bool in_is_auto_remove);
  void on_show() override;
  void onClick() override;
};

}  // namespace vesk::ui::popups::version_low
