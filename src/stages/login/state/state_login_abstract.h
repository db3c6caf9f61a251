#pragma once
// The shared shape of the boot states: they act only for the login stage, announce
// their gauge level and (debug builds) their name on enter, and the waiting ones
// count frame time from enter and fire their time limit once per entry. A state that
// waits on a server answer gives up as at its limit once the session went offline
// while it waited (a failed request is dropped and never answered).
#include <string>

#include "common_lib/state/state.h"

namespace vesk::stages::login {
class stage_login;
}

namespace vesk::stages::login::state {

class state_login_abstract : public common_lib::state::state {
 public:
  void enter(common_lib::state::state_owner* in_owner) override;
  void execute(common_lib::state::state_owner* in_owner, double in_elapsed) override;
  void exit(common_lib::state::state_owner* in_owner) override;
  void dispose() override {}

  double total_time() const { return total_time_; }
  bool did_check_exception() const { return did_check_exception_; }

 protected:
  // The class name (debug line "<name> enter"), gauge level (-1 none) and time limit
  // in seconds (0 none).
  state_login_abstract(std::string in_name, int in_level, double in_duration)
      : name_(std::move(in_name)), level_(in_level), duration_(in_duration) {}

  virtual void on_enter(stage_login& /*in_stage*/) {}
  virtual void on_execute(stage_login& /*in_stage*/, double /*in_elapsed*/) {}
  virtual void on_exit(stage_login& /*in_stage*/) {}
  // The time limit ran out (once per entry).
  virtual void on_time_limit(stage_login& /*in_stage*/) {}
  // For the states that wait on the game server: the limit fires at once when the
  // server, in use at enter, is switched off.
  void end_when_offline() { ends_when_offline_ = true; }

  static stage_login* login_of(common_lib::state::state_owner* in_owner);
  // Sends a completion event with the record {data: null} on the hub, on the session,
  // or on the basic-info sender.
  static void send_hub(const char* in_name);
  static void send_session(const char* in_name);
  static void send_basic_info(const char* in_name);

 private:
  std::string name_;
  int level_;
  double duration_;
  double total_time_ = 0;
  bool did_check_exception_ = false;
  bool active_ = false;
  bool ends_when_offline_ = false;
  bool server_at_enter_ = false;
};

}  // namespace vesk::stages::login::state
