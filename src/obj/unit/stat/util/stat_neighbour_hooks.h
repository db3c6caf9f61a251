#pragma once
// What the stat calculation asks of the subsystems that are not part of the stats:
// unit kind records, pet records and parties. Each hook answers
// "nothing" while unset, so a stat build without them gets only its own values.
// TODO: replace these hooks by direct calls once the pets (pet_manager,
// pet_info_manager) and the dungeon records (dungeon_info_manager) exist.
#include <cstdint>
#include <functional>
#include <vector>

namespace vesk::obj::unit::stat {
class unit_base_stat;
class unit_stat;
}  // namespace vesk::obj::unit::stat

namespace vesk::obj::unit::stat::util {

struct stat_neighbour_hooks {
  // unit_manager.get_unit_local_data(type, index)->base_stat; null when missing.
  std::function<const unit_base_stat*(int32_t unit_type, int32_t unit_index)> base_stat_of;
  // pet_manager.get_data(pet)->type; -1 when the pet kind has no record.
  std::function<int32_t(int32_t pet_index)> pet_type_of;
  // pet_manager.get_party_data_vec(dungeon): the player's party, a pet index per slot.
  std::function<std::vector<int32_t>(int32_t dungeon)> party;
  // dungeon_info_manager.get_party_data_enemy(dungeon): the PvP opponent's party.
  std::function<std::vector<int32_t>(int32_t dungeon)> enemy_party;
  // pet_manager.check_is_party(pet, dungeon, current party index).
  std::function<bool(int32_t pet_index, int32_t dungeon)> is_party;
  // The pet's record stat refreshed for the dungeon and side (opponent's copy for
  // side 2 when in_enemy); null when the pet is not owned.
  std::function<const unit_stat*(int32_t pet_index, int32_t dungeon, int32_t side, bool enemy)> pet_stat;

  static stat_neighbour_hooks& getInstance();
  void clear() { *this = stat_neighbour_hooks{}; }
};

}  // namespace vesk::obj::unit::stat::util
