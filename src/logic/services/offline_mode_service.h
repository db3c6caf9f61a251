#pragma once
// The time-away reward as the platform handlers and the server clock answer need it.
// Provided by contents/offline_mode, installed at start-up; the base does nothing.
namespace vesk::logic::services {

class offline_mode_service {
 public:
  virtual ~offline_mode_service() = default;

  // Whether coming back from the background asks for the time-away reward; a handler
  // that hands the screen to the device (store, advert, sign-in) turns it off.
  virtual void set_check_take_reward_when_comback_from_background(bool) {}
  // True when a reward check waits for the server clock.
  virtual bool need_take_reward() { return false; }
  // Asks the server for the time away; false when not asked.
  virtual bool check_take_reward() { return false; }
  // offline_mode_connect_manager.game_end_time_update: tells the server when play was
  // last seen. TODO: the time-away connection; nothing is sent yet.
  virtual bool game_end_time_update() { return false; }
};

}  // namespace vesk::logic::services
