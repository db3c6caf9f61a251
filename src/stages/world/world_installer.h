#pragma once
// Installs the world service, through which the windows below the world stage reach it:
// the lobby's menus of the pause grid and the battle's weather list behind the credits.
// It also logs, by name, each lobby menu kind that no menu registered. It joins the
// start-up list; calling it again changes nothing.
namespace vesk::stages::world {

class world_installer {
 public:
  static void install();
};

}  // namespace vesk::stages::world
