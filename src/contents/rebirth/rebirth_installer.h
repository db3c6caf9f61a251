#pragma once
// Wires the rebirth into the layers below it: its save group, its part of the reset of
// all saved state and its rebirth service. service_installer calls it; calling it again
// changes nothing.
namespace vesk::contents::rebirth {

class rebirth_installer {
 public:
  static void install();
  // Installs the rebirth service (service_installer::install).
  static void install_providers();
};

}  // namespace vesk::contents::rebirth
