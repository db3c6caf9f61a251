#pragma once
// The notice of rebirth points refunded for the heroine's reset reinforcement (kind 77).
#include "ui/popups/common/obj/amount_notice_abstract.h"

namespace vesk::ui::popups::hero_reinforcement_lv_reset {

class hero_reinforcement_lv_reset : public common::obj::amount_notice_abstract {
 protected:
  hero_reinforcement_lv_reset(int in_type, bool in_is_auto_remove);
};

}  // namespace vesk::ui::popups::hero_reinforcement_lv_reset
