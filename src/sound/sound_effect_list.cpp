/*
 * Looks up the item for an index and passes the call on; a faded effect needs no callback because
 * the item stops itself at the end.
 */
#include "sound/sound_effect_list.h"

namespace vesk::sound {

bool sound_effect_list::play(int in_index, double in_level, int in_loop_count) {
  auto item = get(in_index);
  return item ? item->play(in_level, in_loop_count) : false;
}

bool sound_effect_list::stop(int in_index, bool in_fade) {
  auto item = get(in_index);
  if (!item) return false;
  if (in_fade)
    item->fade_out(STOP_FADE_DURATION, nullptr);
  else
    item->stop();
  return true;
}

}  // namespace vesk::sound
