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
  // Stops the background expedition timer while a story stage is shown.
  // TODO: expedition_manager.stop_timer.
  virtual bool stop_timer() { return false; }
  // expedition_manager.start_timer: the 60 s background tick while any expedition runs.
  // TODO: the expeditions; none runs yet.
  virtual bool start_timer() { return false; }
};

}  // namespace vesk::logic::services
