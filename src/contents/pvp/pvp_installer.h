#pragma once
// Wires the arena into the layers below it: its lobby seam (the season reward check),
// the settlement of a kept result and the shop count reset at login, and the reset of
// its records with all saved data. It joins the start-up list; calling it again changes
// nothing.
namespace vesk::contents::pvp {

class pvp_installer {
 public:
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::pvp
