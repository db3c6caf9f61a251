#pragma once
// The application's document object: fixes the logical screen, starts the GPU display
// root, keeps the device awake, and answers activation, deactivation, the back key and
// the game's exit request for the life of the process. Owned by the entry point.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_stage;
class display_object_container;
}  // namespace vesk::platform

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::handler {
class ga_handler;
}

namespace vesk {

class gpu_main;

class main_document {
 public:
  static constexpr const char* TAG = "main";
  static constexpr double EXIT_DELAY_MS = 300;

  // in_quit ends the frame loop (the application's quit request).
  main_document(platform::display_stage& in_stage, double in_full_width, double in_full_height, double in_frame_rate,
                std::function<void()> in_quit);
  ~main_document();

  // The start-up after placement on the display stage; false when it took the exit path.
  bool init();

  void on_activate();
  void on_deactivate();
  // A key press; the back key code goes to the back-key router.
  void on_key_down(int in_key_code);
  void on_exit_game();

  const std::shared_ptr<gpu_main>& root() const { return gpu_main_; }

 private:
  class desktop_handler;

  void set_cdn_url();
  void compute_geometry();
  void add_event();
  void check_offline_mode_reward();
  void send_packet_after_activate();
  void check_purchase_ing();

  platform::display_stage& stage_;
  double full_width_;
  double full_height_;
  double frame_rate_;
  std::function<void()> quit_;
  std::unique_ptr<desktop_handler> handler_;
  std::unique_ptr<handler::ga_handler> ga_handler_;
  // One holder per kind of delayed call, so that an activation never cancels the
  // pending exit. All are cancelled when the document goes away.
  std::shared_ptr<logic::util::timeout_obj> timeout_obj_;
  std::shared_ptr<logic::util::timeout_obj> purchase_timer_;
  std::shared_ptr<logic::util::timeout_obj> exit_timer_;
  std::shared_ptr<gpu_main> gpu_main_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk
