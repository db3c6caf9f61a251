#pragma once
// An attacking animal (2, 4) on the field.
#include "obj/animal/ui/animal.h"

namespace vesk::obj::animal::ui::type {

class animal_active : public animal {
 public:
  using animal::animal;
};

}  // namespace vesk::obj::animal::ui::type
