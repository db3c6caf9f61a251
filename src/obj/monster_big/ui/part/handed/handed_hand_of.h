#pragma once
// A hand whose skeletal model is of kind M (a model with a static create(scale)).
#include <memory>

#include "obj/monster_big/ui/part/handed/handed_hand.h"

namespace vesk::obj::monster_big::ui::part::handed {

template <class M>
class handed_hand_of : public handed_hand {
 public:
  using handed_hand::handed_hand;

 protected:
  void init_model(double in_origin_scale) override { model_ = M::create(in_origin_scale); }
};

}  // namespace vesk::obj::monster_big::ui::part::handed
