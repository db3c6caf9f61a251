#include "stages/ingame_abstract/util/util_check_game_end.h"

namespace vesk::stages::ingame_abstract::util {

void util_check_game_end::reset() {
  check_game_end_time_ = 0;
  check_game_end_duration_ = CHECK_GAME_END_TIME;
  check_game_end_when_game_end_ing_ = false;
}

bool util_check_game_end::update(double in_elapsed_s, bool in_is_game_end_ing) {
  check_game_end_time_ += in_elapsed_s;
  if (check_game_end_time_ < check_game_end_duration_) return false;
  check_game_end_time_ = 0;
  if (!check_game_end_when_game_end_ing_ && in_is_game_end_ing) {
    // The switch stays on until the next reset, also when a revival ends the sequence.
    check_game_end_duration_ = CHECK_GAME_END_TIME * 0.5;
    check_game_end_when_game_end_ing_ = true;
    return false;
  }
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util
