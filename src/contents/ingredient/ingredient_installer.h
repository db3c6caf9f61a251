#pragma once
// Wires the ingredients into the layers below them: the inventory's save group and its
// reset of saved data (install), and the ingredient service (install_providers).
namespace vesk::contents::ingredient {

class ingredient_installer {
 public:
  static void install();
  static void install_providers();
};

}  // namespace vesk::contents::ingredient
