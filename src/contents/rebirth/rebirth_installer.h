#pragma once
// Wires the rebirth into the layers below it: its save group, its part of the reset of
// all saved state and its rebirth service. It joins the start-up list; calling it again
// changes nothing.
namespace vesk::contents::rebirth {

class rebirth_installer {
 public:
  static void install();
  // Installs the rebirth service (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::rebirth
