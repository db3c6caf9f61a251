#pragma once
// Wires the dungeon feature into the layers below it: the dungeon records' save group and
// their reset of saved data. It joins the start-up list; calling it again
// changes nothing.
namespace vesk::contents::dungeon {

class dungeon_installer {
 public:
  static void install();
  // Installs the feature's providers of the services below it (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::dungeon
