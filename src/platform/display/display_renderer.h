#pragma once
// Draws a stage through SDL. Windowed: an accelerated renderer with vsync in a resizable
// window, or the software renderer where there is no GPU; the stage's pixel size maps
// onto the window with bands where the aspect differs. Headless: the dummy video driver
// and a software renderer drawing onto a surface, with the same drawing code.
// stop()/start() suspend drawing (deactivation). SDL stays inside the .cpp files.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace vesk::platform {

class display_stage;
class display_object;

class display_renderer {
 public:
  struct config {
    bool headless = true;
    int width = 1360;
    int height = 768;
    std::string title = "vesk";
    bool vsync = true;
  };

  display_renderer();
  ~display_renderer();
  display_renderer(const display_renderer&) = delete;
  display_renderer& operator=(const display_renderer&) = delete;

  // False (with a trace) when SDL cannot give a window or a renderer. A window asked for
  // with no display to show it on (SDL fell back to its offscreen or dummy driver, which
  // nobody chose through SDL_VIDEODRIVER) is refused too: see no_display().
  bool init(const config& in_config);
  // The last windowed init found no display.
  bool no_display() const { return no_display_; }
  void shutdown();
  bool initialized() const;
  bool headless() const;
  // True when showing a frame waits for the display's refresh (windowed, when the
  // renderer offers it; never for the software renderer, whatever SDL reports).
  bool vsync() const;

  // Draws the stage into the back buffer (nothing while stopped). Windowed: shows it.
  void render(display_stage& in_stage);
  // Writes the last rendered frame as PNG; false when nothing was rendered or on error.
  bool write_png(const std::string& in_path) const;

  void stop() { stopped_ = true; }
  void start() { stopped_ = false; }
  bool stopped() const { return stopped_; }

  // Window pixel position to stage pixels (bands taken into account).
  point window_to_stage(float in_x, float in_y) const;
  // A touch-screen position 0..1 over the window to stage pixels.
  point normalized_to_stage(float in_x, float in_y) const;
  int frames_rendered() const { return frames_rendered_; }

  struct impl;

 private:
  std::unique_ptr<impl> impl_;
  bool stopped_ = false;
  bool no_display_ = false;
  int frames_rendered_ = 0;
};

// Renders in_stage (its whole size) with the software renderer and writes a PNG.
bool render_stage_to_png(display_stage& in_stage, const std::string& in_path);
// Renders one node alone: the area of its bounds in its parent's space (or the stage
// size when in_node is a stage, on its colour), onto transparent black, and writes a PNG
// (missing folders are made). Tests write under the build folder's screens/.
bool capture_png(display_object& in_node, const std::string& in_path);
// RGBA 0xRRGGBBAA pixels of the node rendered as capture_png does; empty on error.
struct captured_pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgba;
  uint32_t at(int in_x, int in_y) const {
    return in_x >= 0 && in_y >= 0 && in_x < width && in_y < height ? rgba[in_y * width + in_x] : 0;
  }
};
captured_pixels capture_pixels(display_object& in_node);

}  // namespace vesk::platform
