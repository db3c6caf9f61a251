#pragma once
// Heroine records as the account answers need them. Provided by the heroine package
// (installed by service_installer); the base answers as if the provider had nothing to do.

namespace vesk::logic::services {

class hero_service {
 public:
  virtual ~hero_service() = default;

  // Reinforcement level back to 0 with its refund; false when there was nothing to reset.
  virtual bool reinforcement_lv_reset() { return false; }
};

}  // namespace vesk::logic::services
