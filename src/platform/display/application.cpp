#include "platform/display/application.h"

#include <SDL.h>

#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/event_loop.h"
#include "platform/core/trace.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/text_input.h"

namespace vesk::platform {

namespace {
// Finger ids are 64-bit; the stage wants small ints and keeps 0 for the mouse.
int finger_id(SDL_FingerID in_id) { return 1 + static_cast<int>(static_cast<uint64_t>(in_id) % 1000000); }
// One nominal frame: the headless pace.
constexpr double FRAME_MS = 1000.0 / application::FRAMES_PER_SECOND;
}  // namespace

application::application() = default;

application::~application() {
  if (stage_) stage_->dispose();
  display_object::collect_disposed();
  renderer_.reset();
  if (initialized_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool application::init(const application_config& in_config) {
  config_ = in_config;
  if (config_.fast && config_.headless) {
    fast_clock_ = config_.fast_clock;
    if (!fast_clock_) {
      // Installed before anything of the game reads the clock, so every timer counts on it.
      fast_clock_ = std::make_shared<stepped_clock>(FRAMES_PER_SECOND, real_clock().epoch_ms());
      set_clock(fast_clock_);
    }
  }
  if (config_.width <= 0) config_.width = 1360;
  if (config_.height <= 0) config_.height = 768;
  if (config_.headless && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    trace("application", std::string("SDL start failed: ") + SDL_GetError());
    return false;
  }
  initialized_ = true;
  renderer_ = std::make_unique<display_renderer>();
  display_renderer::config rc;
  rc.headless = config_.headless;
  rc.width = config_.width;
  rc.height = config_.height;
  rc.title = config_.title;
  if (!renderer_->init(rc)) return false;
  stage_ = display_stage::create(static_cast<float>(config_.width), static_cast<float>(config_.height));
  return true;
}

bool application::no_display() const { return renderer_ && renderer_->no_display(); }

display_stage& application::stage() {
  if (!stage_) stage_ = display_stage::create(static_cast<float>(config_.width), static_cast<float>(config_.height));
  return *stage_;
}

display_renderer& application::renderer() {
  if (!renderer_) renderer_ = std::make_unique<display_renderer>();
  return *renderer_;
}

void application::activate() {
  if (active_) return;
  active_ = true;
  renderer().start();
  device_services::getInstance().notify_activate();
}

void application::deactivate() {
  if (!active_) return;
  active_ = false;
  stage().cancel_touches();
  renderer().stop();
  device_services::getInstance().notify_deactivate();
}

void application::pump_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
        if (auto* field = text_input::focused()) {
          if (e.key.keysym.sym == SDLK_BACKSPACE) field->erase();
          if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0) (void)field->paste();
          if (e.key.keysym.sym == SDLK_a && (e.key.keysym.mod & KMOD_CTRL) != 0) field->select_all();
        }
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) device_services::getInstance().notify_back_key();
        break;
      case SDL_KEYUP:
        if (auto* field = text_input::focused()) field->key_up(static_cast<int>(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        if (auto* field = text_input::focused()) field->insert_text(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) deactivate();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) activate();
        break;
      // With a logical size set, SDL already reports mouse positions in stage pixels.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          stage().on_pointer_down(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          stage().on_pointer_up(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          stage().on_pointer_move(0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        point p = renderer().normalized_to_stage(e.tfinger.x, e.tfinger.y);
        int id = finger_id(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) stage().on_pointer_down(id, p.x, p.y);
        if (e.type == SDL_FINGERMOTION) stage().on_pointer_move(id, p.x, p.y);
        if (e.type == SDL_FINGERUP) stage().on_pointer_up(id, p.x, p.y);
        break;
      }
      default:
        break;
    }
  }
}

void application::frame_step(display_stage* in_stage, double in_seconds, bool in_stopped,
                             const std::function<void(double)>& in_hook) {
  event_loop::getInstance().step_frame();
  if (in_hook) in_hook(in_seconds);
  // A stopped display runs no frame logic (deactivated), as on the device.
  if (in_stage && !in_stopped)
    in_stage->advance_frame(in_seconds);
  else
    display_object::collect_disposed();
}

void application::run_frame(double in_seconds) {
  frame_step(&stage(), in_seconds, renderer().stopped(), frame_hook_);
  ++frame_count_;
}

int application::run() {
  if (!initialized_ || !renderer_ || !renderer_->initialized()) return 1;
  double last = current_clock().now_ms();
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 next_tick = SDL_GetPerformanceCounter();
  bool keep_awake = false;
  // Waits for one nominal frame after the last one began; behind, it does not catch up.
  auto keep_pace = [&] {
    next_tick += static_cast<Uint64>(freq * FRAME_MS / 1000.0);
    Uint64 now_tick = SDL_GetPerformanceCounter();
    if (next_tick > now_tick) {
      // The wait for the next frame fires the timers that fall due meanwhile: a chain of
      // 1 ms steps (the boot's table and save loads) took a whole frame a step, which
      // added about a second and a half to every boot.
      const double until_ms =
          current_clock().now_ms() + static_cast<double>(next_tick - now_tick) * 1000.0 / static_cast<double>(freq);
      event_loop::getInstance().run_timers_until(
          until_ms, [](double in_ms) { SDL_Delay(in_ms < 1 ? 1 : static_cast<Uint32>(in_ms)); });
    } else {
      next_tick = now_tick;
    }
  };
  while (!quit_) {
    pump_events();
    if (quit_ || device_services::getInstance().quit_requested()) break;
    bool awake = device_services::getInstance().keep_awake();
    if (awake != keep_awake) {
      keep_awake = awake;
      if (awake)
        SDL_DisableScreenSaver();
      else
        SDL_EnableScreenSaver();
    }
    if (fast_clock_) fast_clock_->step();
    double now = current_clock().now_ms();
    double dt = (now - last) / 1000.0;
    last = now;
    if (dt < 0) dt = 0;
    run_frame(dt);
    bool last_frame = config_.frames > 0 && frame_count_ >= config_.frames;
    if (!config_.headless) {
      renderer_->render(*stage_);
      if (renderer_->stopped()) {
        SDL_Delay(50);
      } else if (!renderer_->vsync()) {
        // Nothing waits for the display (the software renderer): the loop keeps the pace.
        keep_pace();
      }
    } else {
      // Software drawing is slow: only the frame a picture is asked of is drawn.
      if (last_frame && !config_.screenshot.empty()) renderer_->render(*stage_);
      // A fast run never waits: its clock only moves with the frames.
      if (!fast_clock_) keep_pace();
    }
    if (last_frame) break;
  }
  if (config_.screenshot.empty()) return 0;
  if (renderer_->frames_rendered() == 0 || renderer_->stopped()) {
    bool was_stopped = renderer_->stopped();
    renderer_->start();
    renderer_->render(*stage_);
    if (was_stopped) renderer_->stop();
  }
  if (!renderer_->write_png(config_.screenshot)) {
    trace("application", "screenshot failed: " + config_.screenshot);
    return 2;
  }
  return 0;
}

}  // namespace vesk::platform
