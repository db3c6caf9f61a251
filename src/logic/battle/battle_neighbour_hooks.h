#pragma once
// Calls from the battle registry into services that are not built yet: the heroine
// and pet managers' damage per second. Each answers as if the neighbour had nothing to offer until
// its owner installs the real call; tests install fixtures. Process-wide.
// TODO: hero_manager.get_dps and pet_manager.get_dps (heroine and pets) replace these
// hooks once they exist.
#include <functional>

namespace vesk::logic::battle {

class battle_neighbour_hooks {
 public:
  static battle_neighbour_hooks& getInstance();

  // hero_manager.get_dps(dungeon index) and pet_manager.get_dps(dungeon index).
  std::function<double(int in_dungeon_index)> hero_dps;
  std::function<double(int in_dungeon_index)> pet_dps;

  void clear();

 private:
  battle_neighbour_hooks() { clear(); }
};

}  // namespace vesk::logic::battle
