#pragma once
// Wires the two sides into the layers below: the battle registry answers its side
// utilities with the player's and the enemy's instances. It joins the start-up list; calling it again changes nothing.
namespace vesk::obj::team {

class team_installer {
 public:
  static void install();
  // The units and sides as the battle registry reads them (battle_unit_service) and the
  // enemy side made of the unit kinds' shares (enemy_side_service, enemy_side_parts).
  static void install_providers();
};

}  // namespace vesk::obj::team
