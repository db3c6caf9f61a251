#pragma once
// The infinity lobby's field: always its own strip.
#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace vesk::stages::world::infinity_lobby {

class util_bg_field : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) override;
};

}  // namespace vesk::stages::world::infinity_lobby
