#pragma once
// The process-wide hub: dispatcher of the game-wide named events (game_enum), the
// clamped frame clock every stage reads, the server-corrected game clock, the game
// type chosen for the next battle stage. The boot's loading steps and the reset of
// all saved state are boot_loader's (logic/game/boot_loader.h).
//
// Hub payloads: dispatch_event(name, data) sends a common_event whose payload is a
// common_lib::event::event_record {data} (data a std::any; JSON-shaped values as
// nlohmann::json); "debug_text" carries a debug_record {msg}. Read them with
// common_lib::event::event_data_as<T>(). Created on first use, lives for the process.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/event/hub_event.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::logic::util {
class frame_calculator;
}
namespace vesk::platform {
class asset_store;
class display_object_container;
}  // namespace vesk::platform

namespace vesk::logic::game {

class game_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* TAG = "game_manager";
  static constexpr double MAX_ELAPSED_TIME = 0.5;

  static game_manager& getInstance();

  // --- events -------------------------------------------------------------
  using platform::event_dispatcher::dispatch_event;
  // Sends `in_name` with the record {data: in_data}: at once when in_delay_ms <= 0,
  // else once from a one-shot timer to the listeners registered then. Always true.
  bool dispatch_event(const std::string& in_name, std::any in_data = {}, double in_delay_ms = 0);
  void dispatch_debug_msg(const std::string& in_msg);
  // The typed forms: the data must be the descriptor's payload type.
  template <class T>
  bool dispatch(const common_lib::event::hub_event<T>& in_event, std::type_identity_t<T> in_data,
                double in_delay_ms = 0) {
    return dispatch_event(in_event.name, std::any(std::move(in_data)), in_delay_ms);
  }
  bool dispatch(const common_lib::event::hub_event<void>& in_event, double in_delay_ms = 0) {
    return dispatch_event(in_event.name, std::any{}, in_delay_ms);
  }
  // in_fn(const T&) for an event with data (not called for a payload of another type),
  // in_fn() for one without.
  template <class T, class F>
  [[nodiscard]] platform::listener_handle listen(const common_lib::event::hub_event<T>& in_event, F in_fn) {
    return platform::listen(*this, in_event.name, [fn = std::move(in_fn)](const platform::common_event& in_e) {
      if constexpr (std::is_void_v<T>) {
        fn();
      } else if (const T* data = common_lib::event::event_data_as<T>(in_e)) {
        fn(*data);
      }
    });
  }

  // --- start-up -------------------------------------------------------------
  // Frame clock, asset store, then through the shell service (which the shell root
  // installs before calling init()) layers and stage registry, heroine x, then the login
  // stage. Runs once.
  void init();
  bool did_init() const { return did_init_; }
  // The shell's switch to the login stage; false without a shell.
  bool show_login_stage();

  // --- frame clock ------------------------------------------------------------
  // The clamped elapsed seconds of this frame (a frame over 0.5 s counts as one
  // nominal frame). Called once per frame by the display root before the stages.
  double update_fps();
  double elapsed_time() const { return elapsed_time_; }
  bool reset_time();
  double total_game_time() const;
  // The display animation clock's time scale, through the shell service; false when
  // there is no clock.
  bool set_tween_clock_speed(double in_speed);
  double tween_clock_speed() const { return tween_clock_speed_; }

  // --- game clock ---------------------------------------------------------------
  // Device clock, milliseconds since the epoch.
  double date_time() const;
  double server_time_offset() const { return server_time_offset_; }
  void set_server_time_offset(double in_ms) { server_time_offset_ = in_ms; }
  double current_date_time() const { return date_time() + server_time_offset_; }
  double current_date_sec() const { return current_date_time() * 0.001; }

  int game_type() const { return game_type_; }
  void set_game_type(int in_type) {
    if (in_type != game_type_) game_type_ = in_type;
  }

  bool show_webpage(const std::string& in_url);

  // The root of the GPU display tree; stages hang their per-frame listeners on it.
  // Held weakly: the root owns itself through the display stage.
  void set_gpu_root(const std::shared_ptr<platform::display_object_container>& in_root) { gpu_root_ = in_root; }
  std::shared_ptr<platform::display_object_container> gpu_root() const { return gpu_root_.lock(); }
  // The game's store of textures and atlases, made by init() and handed to the image
  // manager; null before init().
  const std::shared_ptr<platform::asset_store>& asset_manager() const { return asset_manager_; }

  // Everything back to a fresh hub (tests): listeners, clocks, states, hooks.
  void clear();

 private:
  game_manager();

  std::unique_ptr<logic::util::frame_calculator> frame_calc_;
  std::weak_ptr<platform::display_object_container> gpu_root_;
  std::shared_ptr<platform::asset_store> asset_manager_;
  bool did_init_ = false;
  int game_type_ = -1;
  double elapsed_time_ = 0;
  double server_time_offset_ = 0;
  double tween_clock_speed_ = 1;
  // Guards the delayed events; clear() drops those of an earlier life of the hub.
  platform::owner_token life_;
};

}  // namespace vesk::logic::game
