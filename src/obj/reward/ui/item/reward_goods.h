#pragma once
// Rubies (type 4): the type's icon; stays after landing until tapped or collected,
// rises away and shows the take notice.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_goods : public reward_abstract {
 protected:
  reward_goods(int32_t in_index, double in_value) : reward_abstract(4, in_index, in_value) {}
  void init() override;
  void show_notice() override;
};

}  // namespace vesk::obj::reward::ui::item
