#pragma once
// What every equipment screen fixture does with its headless stage: drive the clocks and
// frames, tap a node through the stage, and save the stage as a PNG under build/screens/.
#include <filesystem>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "support/harness.h"

namespace vesk::equipment_screens_test {

// Timers, both animation clocks and frames for in_ms, in steps of in_step_ms.
inline void run_stage(platform::display_stage* in_stage, double in_ms, double in_step_ms = 10) {
  test::frame(nullptr, 0);
  test::run_for(in_stage, in_ms, in_step_ms);
  test::frame(nullptr, 0);
}

// A press and release at a point of the stage, then a frame.
inline void tap_stage_at(platform::display_stage& in_stage, float in_x, float in_y) {
  in_stage.on_pointer_down(0, in_x, in_y);
  in_stage.on_pointer_up(0, in_x, in_y);
  run_stage(&in_stage, 0);
}

// A press and release at the middle of a node, then a frame.
inline void tap_stage(platform::display_stage& in_stage, const platform::display_object& in_obj) {
  const auto b = in_obj.get_bounds(&in_stage);
  tap_stage_at(in_stage, b.x + b.width / 2, b.y + b.height / 2);
}

// A PNG of the whole stage under build/screens/; true when it has drawn pixels besides
// the stage colour.
inline bool capture_stage(platform::display_stage& in_stage, const std::string& in_name) {
  const std::string dir = std::string(VESK_BINARY_DIR "/screens");
  std::filesystem::create_directories(dir);
  if (!platform::capture_png(in_stage, dir + "/" + in_name)) return false;
  const auto px = platform::capture_pixels(in_stage);
  const uint32_t bg = (0x305060u << 8) | 0xFF;
  for (uint32_t p : px.rgba)
    if (p != bg) return true;
  return false;
}

}  // namespace vesk::equipment_screens_test
