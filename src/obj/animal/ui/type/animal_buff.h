#pragma once
// A buff animal (1, 3, 5, 6, 7) on the field: a figure whose buff acts through the
// animal global buffs.
#include "obj/animal/ui/animal.h"

namespace vesk::obj::animal::ui::type {

class animal_buff : public animal {
 public:
  using animal::animal;
};

}  // namespace vesk::obj::animal::ui::type
