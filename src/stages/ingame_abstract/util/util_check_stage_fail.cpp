#include "stages/ingame_abstract/util/util_check_stage_fail.h"

namespace vesk::stages::ingame_abstract::util {

bool util_check_stage_fail::update(double in_elapsed_s) {
  // Past the limit the check has answered already; it stays quiet until the next reset.
  if (total_time_ > DURATION) return false;
  total_time_ += in_elapsed_s;
  return total_time_ >= DURATION;
}

}  // namespace vesk::stages::ingame_abstract::util
