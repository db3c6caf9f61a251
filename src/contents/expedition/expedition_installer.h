#pragma once
// Wires the expedition feature into the layers below it: the expedition service and the
// expedition table's loader. The expedition state
// itself is saved with the dungeon records. It joins the start-up list; calling it again
// changes nothing.
namespace vesk::contents::expedition {

class expedition_installer {
 public:
  static void install();
  // Installs the feature's providers of the services below it (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::expedition
