#pragma once
// Wires the time-away reward into the layers below it: its service (the headless result
// window's maker joins as the program starts). It joins the start-up list; calling it again
// changes nothing.
namespace vesk::contents::offline_mode {

class offline_mode_installer {
 public:
  // Installs the feature's providers of the services below it (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::offline_mode
