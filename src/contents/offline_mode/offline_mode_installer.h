#pragma once
// Wires the time-away reward into the layers below it: its service (the headless result
// window's maker joins as the program starts) and the night given again into a loaded copy. It joins the start-up list;
// calling it again changes nothing.
namespace vesk::contents::offline_mode {

class offline_mode_installer {
 public:
  // Installs the feature's providers of the services below it (the start-up list's providers).
  static void install_providers();
  // Joins the night's hold to what is given again into a loaded copy (the start-up list's
  // features).
  static void install();
};

}  // namespace vesk::contents::offline_mode
