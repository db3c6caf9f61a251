#pragma once
// The application's document object: makes the platform handler, fixes the logical
// screen, starts the GPU display root, makes the resource updater and the analytics
// sender, installs the calls other packages make into the shell, keeps the device awake,
// and answers activation, deactivation, the back key, "resource_load", "ane_init" and the
// game's exit request for the life of the process. Owned by the entry point.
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
class ane_handler_abstract;
class ga_handler;
}  // namespace vesk::handler

namespace vesk::update {
class data_update;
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
  // The last moments of play written before the store closes, on every normal exit (the
  // window closed, the frame count reached, the exit question): a battle in progress puts
  // its running tallies (gold, kill counts, the buff dolls' time) into their groups, and
  // every group that has loaded is written, all in one storage transaction.
  void save_before_exit();

  const std::shared_ptr<gpu_main>& root() const { return gpu_main_; }
  handler::ane_handler_abstract* platform_handler() const { return handler_.get(); }
  update::data_update* resource_updater() const { return data_update_.get(); }

 private:
  void set_cdn_url();
  void compute_geometry();
  void install_common_atlases();
  void add_event();
  void check_offline_mode_reward();
  void send_packet_after_activate();
  void check_purchase_ing();

  platform::display_stage& stage_;
  double full_width_;
  double full_height_;
  double frame_rate_;
  std::function<void()> quit_;
  std::unique_ptr<handler::ane_handler_abstract> handler_;
  std::unique_ptr<update::data_update> data_update_;
  std::unique_ptr<handler::ga_handler> ga_handler_;
  // One holder per kind of delayed call, so that an activation never cancels the
  // pending exit. All are cancelled when the document goes away.
  std::shared_ptr<logic::util::timeout_obj> timeout_obj_;
  std::shared_ptr<logic::util::timeout_obj> purchase_timer_;
  std::shared_ptr<logic::util::timeout_obj> exit_timer_;
  std::shared_ptr<gpu_main> gpu_main_;
  std::vector<platform::listener_handle> listeners_;
  // The boot's wait for the common atlas groups (held here so that it ends with the document).
  std::shared_ptr<platform::listener_handle> atlas_listener_;
};

}  // namespace vesk
