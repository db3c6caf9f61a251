#pragma once
#include "logic/services/service_slot.h"
// Whether the application runs in the foreground, which sound asks before it starts
// anything. Provided by the entry point (the application's active flag), installed once
// the application exists. The null stand-in answers as a program that never goes to the
// background: always running.
namespace vesk::logic::services {

class app_state_service {
 public:
  virtual ~app_state_service() = default;

  // Whether the display tree runs (false while the application is in the background).
  virtual bool is_gpu_started() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_app_state_service : public app_state_service {
 public:
  bool is_gpu_started() override { return true; }
};

VESK_RUN_SERVICE_SLOT(app_state_service, app_state, "main.cpp")

}  // namespace vesk::logic::services
