#pragma once
// The notice that no rewarded video was available (kind 49).
#include "ui/popups/common/obj/common_notice_abstract.h"

namespace vesk::ui::popups::ad_empty {

class ad_empty : public common::obj::common_notice_abstract {
 protected:
  ad_empty(int in_type, bool in_is_auto_remove);
  void onClick() override;
};

}  // namespace vesk::ui::popups::ad_empty
