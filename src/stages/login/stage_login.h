#pragma once
// The login stage (id 2): the title picture with the loading gauge, and the brain that
// walks the boot states from the network check to the enter-game steps. Every state
// change is asked for by the stage in answer to a completion event and is refused
// unless the state before it is current, so a late or repeated completion never moves
// the boot backwards or sideways.
#include <memory>
#include <vector>

#include "common_lib/file_loader/file_loader_data.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loading_data.h"
#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class text_field;
class texture;
class texture_atlas;
class tween;
}  // namespace vesk::platform

namespace vesk::stages::login {

class brain;
class loading_gauge;

class stage_login : public common_lib::stage::stage_abstract {
 public:
  static constexpr const char* TAG = "stage_login";
  static constexpr const char* EVENT_NEXT_STATE_AFTER_SERVER_IP_GET = "next_state_after_server_ip_get";
  static constexpr const char* EVENT_NEXT_STATE_AFTER_SERVER_MAINTENANCE_CHECK =
      "next_state_after_server_maintenance_check";
  static constexpr const char* EVENT_ACCOUNT_REGISTER_COMPLETE = "account_register_complete";
  static constexpr const char* EVENT_SERVER_LOGIN_COMPLETE = "server_login_complete";
  static constexpr const char* EVENT_RECEIVED_BASIC_INFO_PACKET = "event_received_basic_info_packet";
  static constexpr double FADE_IN_DURATION = 1;
  static constexpr double FADE_OUT_DURATION = 2.5;
  static constexpr const char* LOGIN_ATLAS = "login";

  ~stage_login() override;

  void show() override;
  void hide() override;
  void dispose() override;
  const char* tag() const override { return TAG; }

  // Asks for state in_next; refused when the brain is missing or in_expected is not
  // -1 and differs from the current state id.
  bool change_state(int in_next, int in_expected);
  brain* get_brain() const { return brain_.get(); }
  loading_gauge* gauge() const { return loading_gauge_.get(); }
  // The login atlas while the stage is built (a placeholder when its files are missing).
  const std::shared_ptr<platform::texture_atlas>& atlas() const { return atlas_; }
  // One frame of the boot with the given elapsed seconds (0 skips the frame).
  void on_frame(double in_elapsed);

 protected:
  stage_login();
  void init() override;

 private:
  void on_title_picture(const std::shared_ptr<platform::texture>& in_texture);
  void on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void build_after_atlas();
  void add_event();
  void remove_event();
  void show_exit_question();
  void stop_fade();

  std::shared_ptr<platform::display_object> bg_;
  std::shared_ptr<loading_gauge> loading_gauge_;
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::text_field> txt_debug_;
  std::unique_ptr<brain> brain_;
  bool did_add_event_ = false;
  std::vector<platform::listener_handle> listeners_;
  std::shared_ptr<platform::tween> fade_;
  // The pending loads of the title picture and the login atlas; detached on dispose.
  common_lib::file_loader::img_callback on_picture_;
  common_lib::file_loader::fail_callback on_picture_fail_;
  common_lib::file_loader::texture_atlas::atlas_callback on_atlas_;
};

}  // namespace vesk::stages::login
