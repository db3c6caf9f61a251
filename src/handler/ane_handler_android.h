#pragma once
// The platform handler of every build: builds and owns the native-extension handlers
// (general, video adverts, purchases, game services, offer wall, social), starts them
// on "ane_init", routes the game's advert requests and runs the advert reward checks
// after each return from the background. The desktop build has no immersive full
// screen and no extensions: every handler then answers as an absent service.
// Made by the entry point at start; lives for the run.
#include <memory>
#include <string>
#include <vector>

#include "handler/ane_handler_abstract.h"

namespace vesk::handler::common {
class common_handler_android;
}
namespace vesk::handler::facebook {
class facebook_handler;
}
namespace vesk::handler::iap {
class iap_handler_android;
}
namespace vesk::handler::play_game_service {
class play_game_service_handler;
}
namespace vesk::handler::tnkad {
class tnkad_handler;
}
namespace vesk::handler::unityads {
class unityads_handler_android;
}

namespace vesk::handler {

class ane_handler_android : public ane_handler_abstract {
 public:
  static constexpr double INIT_COMPLETE_DELAY_MS = 50;
  // Display states the full-screen set-up leaves (the desktop has the plain one).
  static constexpr const char* DISPLAY_STATE_PLAIN = "full_screen";
  static constexpr const char* DISPLAY_STATE_INTERACTIVE = "full_screen_interactive";

  ane_handler_android();
  ~ane_handler_android() override;

  void init() override;
  bool set_full_screen(const stage_size* in_stage) override;
  bool process_after_activate() override;
  bool process_after_deactivate() override { return true; }
  double full_screen_width_get(const stage_size* in_stage) override;
  double full_screen_height_get(const stage_size* in_stage) override;
  bool is_tnk_ad_showing() const override;

  void on_show_ads(const platform::common_event& in_event);
  void on_ruby_free_show(const platform::common_event& in_event);

  const std::string& display_state() const { return display_state_; }
  common::common_handler_android* common_handler() const { return common_.get(); }
  unityads::unityads_handler_android* unityads_handler() const { return unityads_.get(); }
  iap::iap_handler_android* iap_handler() const { return iap_.get(); }
  play_game_service::play_game_service_handler* game_service_handler() const { return game_service_.get(); }
  tnkad::tnkad_handler* tnkad_handler() const { return tnkad_.get(); }
  facebook::facebook_handler* facebook_handler() const { return facebook_.get(); }

 private:
  void make_unityads_if_network();

  std::unique_ptr<common::common_handler_android> common_;
  std::unique_ptr<unityads::unityads_handler_android> unityads_;
  std::shared_ptr<iap::iap_handler_android> iap_;
  std::unique_ptr<play_game_service::play_game_service_handler> game_service_;
  std::unique_ptr<tnkad::tnkad_handler> tnkad_;
  std::unique_ptr<facebook::facebook_handler> facebook_;
  bool did_add_listeners_ = false;
  std::string display_state_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler
