#pragma once
// Wires the soul stone counts into the layers below: its save group and its reset of saved data.
// It provides the soul stone wallet of its api folder.
namespace vesk::contents::soul_stone {

class soul_stone_installer {
 public:
  static void install();
  // Installs the soul stone wallet other features reach it through.
  static void install_providers();
};

}  // namespace vesk::contents::soul_stone
