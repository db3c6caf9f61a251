#pragma once
// Base of the game-services handler: sign-in state and the overridable operations for
// sign-in, leaderboards, achievements and cloud files. Not the platform handler itself
// (that is ane_handler_android).
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::handler {

class platform_handler : public platform::event_dispatcher {
 public:
  static constexpr int LOGIN_STATE_NONE = 0;
  static constexpr int LOGIN_STATE_OK = 1;
  static constexpr int LOGIN_STATE_FAIL = 2;
  static constexpr int LOGIN_STATE_ING = 3;
  static constexpr int LOGIN_TRY_COUNT = 0;

  ~platform_handler() override = default;

  virtual void init() {}
  virtual bool add_ane_event() { return false; }
  virtual void onLeaderboardShow(const platform::common_event&) {}
  virtual void onAchievementShow(const platform::common_event&) {}
  virtual bool save(const std::string&, const std::string&) { return false; }
  virtual bool load(const std::string&) { return false; }
  virtual bool login_ane() { return false; }
  virtual bool leaderboard_submit(const std::string&, double) { return false; }
  virtual bool achievement_submit(const std::string&) { return false; }

  int login_state() const { return login_state_; }
  int login_fail_count() const { return login_fail_count_; }

 protected:
  platform_handler() = default;

  int login_state_ = LOGIN_STATE_NONE;
  int login_fail_count_ = 0;
  bool did_add_listeners_ = false;
};

}  // namespace vesk::handler
