#pragma once
// Wires the buff dolls into the layers below them: their save group, their part of the
// reset of all saved state and their service. service_installer calls it; calling it
// again changes nothing.
namespace vesk::contents::buff_doll {

class buff_doll_installer {
 public:
  static void install();
  // Installs the buff doll service (service_installer::install).
  static void install_providers();
};

}  // namespace vesk::contents::buff_doll
