#pragma once
// The background effect rule: nothing in the first ten stages; fog or nothing over
// backgrounds 2, 3, 4, 6 and 7; elsewhere no choice.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace vesk::stages::ingame_abstract::util {

class util_bg_effect : public ingame_abstract::util::util_bg_abstract {
 public:
  static constexpr int EFFECT_NONE = 0;
  static constexpr int EFFECT_FOG = 1;

  int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) override;
  std::unique_ptr<type_vec> get_enable_type_vec(int in_bg_type, int in_excluded_type) const override;
};

}  // namespace vesk::stages::ingame_abstract::util
