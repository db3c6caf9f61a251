#pragma once
// The root of the GPU display tree. Once placed on the display stage it adds the GPU
// layer stack, registers itself with the hub, waits for the fonts, starts the hub
// (layers, stage registry, login stage) and then drives the frame clock once per
// frame, before any stage reads it. Lives for the process.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk {

class gpu_main : public platform::display_object_container {
 public:
  static std::shared_ptr<gpu_main> create();
  // Runs the start-up now (the attachment to the display stage calls it); once only.
  void start();
  // One frame of the root: the hub's clamped elapsed time and the animation clocks.
  void on_frame();
  // The game's frame clock for one frame: the hub's clamped frame time, the animation
  // clock by it and the real-time clock. The frame listener runs it; a test harness
  // without this root runs the same step.
  static void frame_clock();
  // True once the fonts were reported ready and the hub was started.
  bool fonts_loaded() const { return fonts_loaded_; }

 protected:
  gpu_main() = default;

 private:
  void on_fonts_loaded();
  bool started_ = false;
  bool fonts_loaded_ = false;
  platform::listener_handle added_listener_;
  platform::listener_handle font_listener_;
  platform::listener_handle frame_listener_;
};

}  // namespace vesk
