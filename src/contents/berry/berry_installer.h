#pragma once
// Wires the berry inventory into the layers below: its save group and its reset of saved data.
// Its half of the crafting service is installed from its installer.
namespace vesk::contents::berry {

class berry_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::berry
