#pragma once
// Wires the monster records into the layers below: the save groups and the reset of saved data.
// service_installer::install() calls it at start-up; calling it again changes nothing.
namespace vesk::obj::monster {

class monster_installer {
 public:
  static void install();
};

}  // namespace vesk::obj::monster
