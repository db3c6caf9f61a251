#pragma once
// Wires the missions into the layers below them: the mission service, the two save
// groups, their part of the reset of all saved state and the login's daily mission. It joins the start-up list; calling
// it again changes nothing.
namespace vesk::contents::mission {

class mission_installer {
 public:
  static void install();
  // Installs the mission service (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::mission
