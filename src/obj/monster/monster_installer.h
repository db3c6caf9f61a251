#pragma once
// Wires the monster records into the layers below: the save groups and the reset of saved data.
// It joins the start-up list; calling it again changes nothing.
namespace vesk::obj::monster {

class monster_installer {
 public:
  static void install();
  // The monster rules units call (monster_service).
  static void install_providers();
};

}  // namespace vesk::obj::monster
