#pragma once
// The effect sounds: any number at once, one channel per play.
#include "sound/sound_list_abstract.h"

namespace vesk::sound {

class sound_effect_list : public sound_list_abstract {
 public:
  static constexpr double STOP_FADE_DURATION = 0.5;

  bool play(int in_index, double in_level, int in_loop_count);
  // False when the index has no item.
  bool stop(int in_index, bool in_fade);
};

}  // namespace vesk::sound
