#pragma once
#include "logic/services/service_slot.h"
// Expeditions that run while the game is away. Provided by the expedition feature.
// The null stand-in answers as if the provider had nothing to do.
// TODO: the expedition feature installs its real service in the registry once it is built.

namespace vesk::logic::services {

class expedition_service {
 public:
  virtual ~expedition_service() = default;

  // Lets the background expeditions catch up.
  virtual bool play_background() = 0;
  // Stops the background expedition timer when no expedition runs any more.
  // TODO: expedition_manager.check_stop_timer.
  virtual bool check_stop_timer() = 0;
  // The background expedition timer, started when a run of the normal dungeon begins
  // (and by the expeditions page, at a period of its own) and stopped while a boss
  // gets ready.
  // TODO: expedition_manager.start_timer and stop_timer.
  virtual bool start_timer(double in_period_sec = 60) = 0;
  virtual bool stop_timer() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_expedition_service : public expedition_service {
 public:
  bool play_background() override { return false; }
  bool check_stop_timer() override { return false; }
  bool start_timer(double) override { return false; }
  bool stop_timer() override { return false; }
};

VESK_SERVICE_SLOT(expedition_service, expeditions, "contents/expedition/expedition_installer.h")

}  // namespace vesk::logic::services
