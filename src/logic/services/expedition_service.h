#pragma once
// Expeditions that run while the game is away. Provided by the expedition feature.
// The base answers as if the provider had nothing to do.
// TODO: the expedition feature installs its real service in the registry once it is built.

namespace vesk::logic::services {

class expedition_service {
 public:
  virtual ~expedition_service() = default;

  // Lets the background expeditions catch up.
  virtual bool play_background() { return false; }
  // Stops the background expedition timer when no expedition runs any more.
  // TODO: expedition_manager.check_stop_timer.
  virtual bool check_stop_timer() { return false; }
  // The background expedition timer, started when a run of the normal dungeon begins
  // (and by the expeditions page, at a period of its own) and stopped while a boss
  // gets ready.
  // TODO: expedition_manager.start_timer and stop_timer.
  virtual bool start_timer(double in_period_sec = 60) {
    (void)in_period_sec;
    return false;
  }
  virtual bool stop_timer() { return false; }
};

}  // namespace vesk::logic::services
