#pragma once
// Wires the buff dolls into the layers below them: their save group, their part of the
// reset of all saved state and their service. It joins the start-up list; calling it
// again changes nothing.
namespace vesk::contents::buff_doll {

class buff_doll_installer {
 public:
  static void install();
  // Installs the buff doll service (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::buff_doll
