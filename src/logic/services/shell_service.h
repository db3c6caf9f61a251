#pragma once
#include "logic/services/service_slot.h"
// What the hub's start-up and its speed setting ask of the display shell: the layer
// stacks, the stage registry, the switch to the login stage and the display animation
// clock. Provided by the shell root (gpu_main), installed before the hub starts.
// The null stand-in answers as if there were no display shell: nothing is built or shown.
namespace vesk::logic::services {

class shell_service {
 public:
  virtual ~shell_service() = default;

  // Builds the layer stacks of both display trees.
  virtual void init_layer() = 0;
  // Registers the stages and puts the stage manager on its layer.
  virtual void add_stage_manager() = 0;
  // Shows the login stage; false without a shell.
  virtual bool show_login_stage() = 0;
  // Sets the display animation clock's time scale; false without a clock.
  virtual bool set_tween_clock_speed(double in_speed) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_shell_service : public shell_service {
 public:
  void init_layer() override {}
  void add_stage_manager() override {}
  bool show_login_stage() override { return false; }
  bool set_tween_clock_speed(double) override { return false; }
};

VESK_RUN_SERVICE_SLOT(shell_service, shell, "gpu_main.h")

}  // namespace vesk::logic::services
