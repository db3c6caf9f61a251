#pragma once
// Heroine records as the account answers need them. Provided by the heroine package.
// The base answers as if the provider had nothing to do.
// TODO: the heroine package installs its real service in the registry once it is built.

namespace vesk::logic::services {

class hero_service {
 public:
  virtual ~hero_service() = default;

  // Reinforcement level back to 0 with its refund; false when there was nothing to reset.
  virtual bool reinforcement_lv_reset() { return false; }
};

}  // namespace vesk::logic::services
