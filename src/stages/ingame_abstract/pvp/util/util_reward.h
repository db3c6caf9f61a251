#pragma once
// The arena's reward maker: a defeated opponent unit drops nothing (the fight's reward
// is the score the server moves), so the framework's empty death drops are kept.
#include "stages/ingame_abstract/util/util_reward_abstract.h"

namespace vesk::stages::ingame_abstract::pvp::util {

class util_reward : public ingame_abstract::util::util_reward_abstract {};

}  // namespace vesk::stages::ingame_abstract::pvp::util
