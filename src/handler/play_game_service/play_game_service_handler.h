#pragma once
// Signs the player in to the platform's game service during the boot and passes
// leaderboard scores, achievements and the requests for their screens to it. A desktop
// build has no service: the sign-in is answered as failed at once and nothing is
// submitted.
// Made once by the platform handler, lives for the run.
#include <memory>
#include <string>
#include <vector>

#include "handler/platform_handler.h"
#include "logic/util/timeout_obj.h"

namespace vesk::com::quill::playgameservice {
class extensionplaygameservice;
}

namespace vesk::handler::play_game_service {

class play_game_service_handler : public platform_handler {
 public:
  play_game_service_handler();
  ~play_game_service_handler() override;

  void init() override;
  bool add_ane_event() override;
  void onLeaderboardShow(const platform::common_event& in_event) override;
  void onAchievementShow(const platform::common_event& in_event) override;
  bool save(const std::string& in_text, const std::string& in_name) override;
  bool load(const std::string& in_name) override;
  bool login_ane() override;
  bool leaderboard_submit(const std::string& in_id, double in_value) override;
  bool achievement_submit(const std::string& in_id) override;

  void on_platform_login();
  void on_re_login();
  void on_login_ans(const std::string& in_level);
  void on_load_data();
  void on_error();

 private:
  void login_fail();
  bool can_use_service() const;
  // False, with a notice saying why, when the service's own screens cannot show.
  bool can_show_service() const;

  std::unique_ptr<com::quill::playgameservice::extensionplaygameservice> wrapper_;
  logic::util::timeout_obj retry_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler::play_game_service
