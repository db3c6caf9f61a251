#pragma once
// Wires the world stage into the windows below it: the lobby's menus of the pause grid
// and the battle's weather list behind the credits. service_installer::install() calls
// it at start-up; calling it again changes nothing.
namespace vesk::stages::world {

class world_installer {
 public:
  static void install();
};

}  // namespace vesk::stages::world
