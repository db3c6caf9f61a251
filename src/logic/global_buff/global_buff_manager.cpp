/*
 * Entry point that sorts global abilities into two stores. An ability with a stat type goes to the
 * stat store, any other to the ability store, and one that is not global is turned away. Resets go
 * to both stores, since one source's abilities can be spread over them.
 */
#include "logic/global_buff/global_buff_manager.h"

#include "logic/ability/ability_data.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/converter/ability/converter_ability_stat_manager.h"
#include "logic/global_buff/global_buff_ability.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_stat_manager.h"
#include "logic/global_buff/global_buff_tree.h"

namespace vesk::logic::global_buff {

global_buff_manager& global_buff_manager::getInstance() {
  static global_buff_manager instance;
  return instance;
}

bool global_buff_manager::add(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
                              const ability::ability_stat_data* in_data) {
  if (!in_data) return false;
  auto row = ability::ability_manager::getInstance().get_data(in_data->index());
  // An ability that is not global acts only through its holder's own container.
  if (!row || !row->is_global_buff()) return false;
  const int32_t stat =
      converter::ability::converter_ability_stat_manager::getInstance().get_stat_type(in_data->index());
  // A negative stat type means the ability is no plain stat change, so the whole data goes on. The
  // stat store gets only the index and ratio, so probability, cooltime and duration do not reach
  // it.
  if (stat < 0)
    return global_buff_ability_manager::getInstance().add(in_team, in_dungeon_index, in_container_type, in_data);
  return global_buff_stat_manager::getInstance().add_ratio(in_team, in_dungeon_index, in_container_type,
                                                           in_data->index(), in_data->ratio());
}

// True says only that the list had entries. Results of the single adds are dropped, so null,
// non-global or refused entries are skipped without stopping the rest.
bool global_buff_manager::add_using_vec(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
                                        const std::vector<std::shared_ptr<ability::ability_stat_data>>* in_vec) {
  if (!in_vec || in_vec->empty()) return false;
  for (const auto& v : *in_vec) add(in_team, in_dungeon_index, in_container_type, v.get());
  return true;
}

bool global_buff_manager::reset(int32_t in_team) {
  global_buff_stat_manager::getInstance().reset(in_team);
  global_buff_ability_manager::getInstance().reset(in_team);
  return true;
}

// Clears the same part in both stores; clearing just one would leave the source's other half in
// force and let it be counted again when the source is added anew.
bool global_buff_manager::reset_part(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type) {
  global_buff_stat_manager::getInstance().reset_part(in_team, in_dungeon_index, in_container_type);
  global_buff_ability_manager::getInstance().reset_part(in_team, in_dungeon_index, in_container_type);
  return true;
}

std::vector<int32_t> global_buff_manager::dungeon_index_vec() const {
  return global_buff_tree<global_buff_ability>::dungeon_index_vec();
}

}  // namespace vesk::logic::global_buff
