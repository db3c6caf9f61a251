#pragma once
// Expeditions that run while the game is away. Provided by the expedition feature.
// The null stand-in answers as if the provider had nothing to do.
#include <cstdint>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class expedition_service {
 public:
  virtual ~expedition_service() = default;

  // Lets the background expeditions catch up.
  virtual bool play_background() = 0;
  // Stops the background expedition timer when no expedition runs any more.
  virtual bool check_stop_timer() = 0;
  // The background expedition timer, started when a run of the normal dungeon begins
  // (and by the expeditions page, at a period of its own) and stopped while a boss
  // gets ready. Starting refuses (and stops the timer) while no expedition runs.
  virtual bool start_timer(double in_period_sec = 60) = 0;
  virtual bool stop_timer() = 0;
  // Pays a dungeon's reserved expedition gold into the wallet; false below 1 gold.
  virtual bool gold_withdraw(int32_t in_dungeon_index) = 0;
  // The expedition manager as the sender of its "refresh".
  virtual platform::event_dispatcher& events() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_expedition_service : public expedition_service {
 public:
  bool play_background() override { return false; }
  bool check_stop_timer() override { return false; }
  bool start_timer(double) override { return false; }
  bool stop_timer() override { return false; }
  bool gold_withdraw(int32_t) override { return false; }
  platform::event_dispatcher& events() override { return silent_; }

 private:
  platform::event_dispatcher silent_;
};

VESK_SERVICE_SLOT(expedition_service, expeditions, "contents/expedition/expedition_installer.h")

}  // namespace vesk::logic::services
