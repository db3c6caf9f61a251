#pragma once
// Wires the berry inventory into the layers below: its save group and its reset of saved data.
// It provides the berry store of its api folder.
namespace vesk::contents::berry {

class berry_installer {
 public:
  static void install();
  // Installs the berry store other features reach it through.
  static void install_providers();
};

}  // namespace vesk::contents::berry
