#pragma once
// Wires the boss materials into the layers below them: the counts' save group and their
// reset of saved data (install), and the material service (install_providers).
namespace vesk::contents::material {

class material_installer {
 public:
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::material
