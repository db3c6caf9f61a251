#pragma once
// Any other reward: the type's icon (none for equipment or a type without one); stays
// after landing until tapped or collected, rises away and shows the take notice.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_img : public reward_abstract {
 protected:
  reward_img(int32_t in_type, int32_t in_index, double in_value) : reward_abstract(in_type, in_index, in_value) {}
  void init() override;
  void show_notice() override;
};

}  // namespace vesk::obj::reward::ui::item
