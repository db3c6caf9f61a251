#pragma once
// The dragon stone of a story scene (type 999): a picture from its file, untouchable;
// rises away when the scene collects it.
#include "obj/reward/ui/item/reward_abstract.h"

namespace vesk::obj::reward::ui::item {

class reward_dragon_stone : public reward_abstract {
 protected:
  reward_dragon_stone(int32_t in_index, double in_value) : reward_abstract(999, in_index, in_value) {}
  void init() override;
};

}  // namespace vesk::obj::reward::ui::item
