#pragma once
// The buff package's name for the buff vocabulary, which the unit core's stats hold
// (obj/unit/stat/buff_enum.h).
#include "obj/unit/stat/buff_enum.h"

namespace vesk::obj::buff::logic {

using buff_enum = ::vesk::obj::unit::stat::buff_enum;

}  // namespace vesk::obj::buff::logic
