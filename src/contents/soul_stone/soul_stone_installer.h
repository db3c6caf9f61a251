#pragma once
// Wires the soul stone counts into the layers below: its save group and its reset of saved data.
// Its half of the crafting service is installed from its installer.
namespace vesk::contents::soul_stone {

class soul_stone_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::soul_stone
