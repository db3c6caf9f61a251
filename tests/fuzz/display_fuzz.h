#pragma once
// Start-up of the display-library targets. Placeholder pictures carry a label drawn with
// the UI font; its sizes are opened here once, before the first input, so that one-time
// setup is not taken for a per-input leak.
#include "platform/display/placeholder.h"

namespace vesk::fuzz {

inline void display_start() {
  // Labels are drawn at a quarter of the picture height, 6 to 14 pixels.
  for (int h = 24; h <= 56; h += 4) (void)platform::placeholder::make_texture("fuzz", 64, h);
}

}  // namespace vesk::fuzz
