#pragma once
// Wires the two sides into the layers below: the battle registry answers its side
// utilities with the player's and the enemy's instances. service_installer::install()
// calls it at start-up; calling it again changes nothing.
namespace vesk::obj::team {

class team_installer {
 public:
  static void install();
};

}  // namespace vesk::obj::team
