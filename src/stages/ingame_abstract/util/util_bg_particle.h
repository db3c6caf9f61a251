#pragma once
// The weather rule: rain in the first ten stages; then, by background, nothing, rain
// or smoke.
#include <memory>

#include "stages/ingame_abstract/util/util_bg_abstract.h"

namespace vesk::stages::ingame_abstract::util {

class util_bg_particle : public ingame_abstract::util::util_bg_abstract {
 public:
  int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage) override;
  std::unique_ptr<type_vec> get_enable_type_vec(int in_bg_type, int in_excluded_type) const override;
};

}  // namespace vesk::stages::ingame_abstract::util
