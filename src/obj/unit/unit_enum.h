#pragma once
// The unit vocabulary under the unit package's own name: the values live below it, in
// logic/battle, where the battle registry reads them too.
#include "logic/battle/unit_enum.h"

namespace vesk::obj::unit {

using unit_enum = logic::battle::unit_enum;

}  // namespace vesk::obj::unit
