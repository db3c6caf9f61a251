#pragma once
// The effect vocabulary under the effect package's own name: the values live below it, in
// logic/battle, where the battle registry and the unit kinds read them too.
#include "logic/battle/effect_enum.h"

namespace vesk::obj::effect::logic {

using effect_enum = ::vesk::logic::battle::effect_enum;

}  // namespace vesk::obj::effect::logic
