#pragma once
// Builds part 8 (animal) of the global buff store from the owned animals: each animal's
// chosen buff at its level and the special abilities its level has reached; for the
// player in every dungeon, for the PvP opponent in the PvP dungeon. No state; owned by
// animal_manager.
namespace vesk::obj::animal::logic::util {

class util_buff {
 public:
  bool refresh_global_buff(bool in_need_dispatch) const;
  bool refresh_global_buff_enemy() const;
};

}  // namespace vesk::obj::animal::logic::util
