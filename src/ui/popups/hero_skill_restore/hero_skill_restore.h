#pragma once
// The notice of star stones refunded for a skill taken away at login (kind 94).
#include "ui/popups/common/obj/amount_notice_abstract.h"

namespace vesk::ui::popups::hero_skill_restore {

class hero_skill_restore : public common::obj::amount_notice_abstract {
 protected:
  hero_skill_restore(int in_type, bool in_is_auto_remove);
};

}  // namespace vesk::ui::popups::hero_skill_restore
