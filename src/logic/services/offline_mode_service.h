#pragma once
#include "logic/services/service_slot.h"
// The time-away reward as the platform handlers and the server clock answer need it.
// Provided by contents/offline_mode, installed at start-up; the null stand-in does nothing.
namespace vesk::logic::services {

class offline_mode_service {
 public:
  virtual ~offline_mode_service() = default;

  // Whether coming back from the background asks for the time-away reward; a handler
  // that hands the screen to the device (store, advert, sign-in) turns it off.
  virtual void set_check_take_reward_when_comback_from_background(bool) = 0;
  // True when a reward check waits for the server clock.
  virtual bool need_take_reward() = 0;
  // Asks the server for the time away; false when not asked.
  virtual bool check_take_reward() = 0;
  // offline_mode_connect_manager.game_end_time_update: sends "game_end_time_update_req"
  // at once, beside the queue, so that the server records now as the last play time;
  // the transport's result.
  virtual bool game_end_time_update() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_offline_mode_service : public offline_mode_service {
 public:
  void set_check_take_reward_when_comback_from_background(bool) override {}
  bool need_take_reward() override { return false; }
  bool check_take_reward() override { return false; }
  bool game_end_time_update() override { return false; }
};

VESK_SERVICE_SLOT(offline_mode_service, offline_mode, "contents/offline_mode/offline_mode_installer.h")

}  // namespace vesk::logic::services
