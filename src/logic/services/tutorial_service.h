#pragma once
// The running tutorial. Provided by the tutorial package; installed at start-up.
// The base answers as if the provider had nothing to do.

namespace vesk::logic::services {

class tutorial_service {
 public:
  virtual ~tutorial_service() = default;

  // True while the tutorial of that type runs (0: any tutorial).
  virtual bool is_playing(int) { return false; }
  // Ends the running tutorial; false when none runs.
  virtual bool end() { return false; }
};

}  // namespace vesk::logic::services
