#pragma once
// The main loop of the program: SDL start-up (windowed or headless), the stage, input to
// touch events, window focus to activation, Escape to the back key, one event-loop step
// and one stage frame per frame, drawing, a frame limit and a screenshot of the last
// frame. main() owns one; nothing in it knows of the game.
#include <functional>
#include <memory>
#include <string>

namespace vesk::platform {

class display_stage;
class display_renderer;
class stepped_clock;

struct application_config {
  bool headless = false;
  int frames = -1;  // stop after this many frames; -1 = until quit
  // Headless only: every frame is one nominal frame on a stepped clock (16 or 17 whole
  // milliseconds, 1000/60 ms on average) and no frame waits, so the run goes as fast as
  // the machine allows with the frame times of a paced run.
  bool fast = false;
  // The stepped clock of a fast run when its maker has installed it as the process clock
  // before init (the entry point does, so that everything the run logs is timed on it);
  // none: init makes one that starts at the real time and installs it.
  std::shared_ptr<stepped_clock> fast_clock;
  std::string screenshot;  // PNG of the last frame when not empty
  int width = 1360;        // logical screen
  int height = 768;
  std::string title = "vesk";
};

class application {
 public:
  // The nominal frame rate: a headless run's pace, and the steps of a fast run's clock.
  static constexpr int FRAMES_PER_SECOND = 60;

  application();
  ~application();
  application(const application&) = delete;
  application& operator=(const application&) = delete;

  // Starts SDL, the renderer, fonts and the stage, and for a fast headless run without
  // a clock of its own installs a stepped clock as the process clock. False on failure (traced).
  bool init(const application_config& in_config);
  // The failed init was a window asked for with no display to show it on.
  bool no_display() const;
  // Runs frames until quit or the frame limit; 0 on success, non-zero when the screenshot
  // could not be written or init did not succeed.
  int run();
  // Runs exactly one frame with the given passed time (tests drive it by hand).
  void run_frame(double in_seconds);
  // The frame step itself: one event-loop step, in_hook, then the stage's frame, or only
  // the end-of-frame collection while the display is stopped. A null stage runs no
  // display frame. Shared by run_frame and the test harness.
  static void frame_step(display_stage* in_stage, double in_seconds, bool in_stopped,
                         const std::function<void(double)>& in_hook = nullptr);
  void request_quit() { quit_ = true; }

  display_stage& stage();
  display_renderer& renderer();
  const application_config& config() const { return config_; }
  int frame_count() const { return frame_count_; }

  // Activation hooks (window focus); they also suspend and resume drawing.
  void activate();
  void deactivate();
  bool active() const { return active_; }

  // Called once a frame after the event-loop step and before the stage's frame.
  void set_frame_hook(std::function<void(double)> in_fn) { frame_hook_ = std::move(in_fn); }

 private:
  void pump_events();

  application_config config_;
  std::shared_ptr<display_stage> stage_;
  std::unique_ptr<display_renderer> renderer_;
  std::function<void(double)> frame_hook_;
  std::shared_ptr<stepped_clock> fast_clock_;  // the clock a fast run steps
  bool initialized_ = false;
  bool quit_ = false;
  bool active_ = true;
  int frame_count_ = 0;
};

}  // namespace vesk::platform
