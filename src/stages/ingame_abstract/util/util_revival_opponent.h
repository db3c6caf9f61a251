#pragma once
// The take-over: the pet that owns skill 113 (pet 62) brings the most recently dead
// unit of the other side back to life on its own side, at half health under a new id.
// Keeps nothing between calls; owned by the battle controller, consulted on every death
// and on "revival_opponent".
#include <memory>

namespace vesk::obj::team::data {
class unit_index_lv_data;
}
namespace vesk::obj::team::util {
class util_team_abstract;
}

namespace vesk::stages::ingame_abstract::util {

class util_revival_opponent {
 public:
  using entry_ptr = std::shared_ptr<obj::team::data::unit_index_lv_data>;

  // The player's pet 62 may take over the enemy's last dead unit (and is made to cast).
  bool check_use_my_team();
  // The enemy's pet 62 may take over the player's last dead unit.
  bool check_use_enemy_team();
  // The player side takes over the enemy's last dead unit.
  bool revival_my_team();
  // The enemy side takes over the player's last dead unit.
  bool revival_enemy_team();

  // Pets the taker does not own yet (pet 19 only in PvP) and monsters that are neither
  // bosses nor dragons can be taken over.
  static bool is_enable_unit(const entry_ptr& in_entry, const obj::team::util::util_team_abstract* in_taker);

 private:
  static bool check_use(int in_taker_team);
  static bool revival(int in_taker_team);
};

}  // namespace vesk::stages::ingame_abstract::util
