/*
 * Supplies the two hooks with defaults, so a caller can invoke either before anything else has
 * been assigned. Construction and the reset registry both go through the same clear.
 */
#include "obj/pet/logic/util/pet_neighbour_hooks.h"

#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::pet::logic::util {

pet_neighbour_hooks& pet_neighbour_hooks::getInstance() {
  static pet_neighbour_hooks instance;
  // As a function-local static it is initialised on the first call only, so later calls do not
  // join the registry again.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void pet_neighbour_hooks::clear() {
  refresh_stat = [](int32_t in_index, unit::stat::unit_stat* in_stat, ::vesk::logic::ability::ability_container*,
                    int32_t in_lv, int32_t in_reinforcement_lv, int32_t in_star, int32_t in_transcedence_lv, int32_t,
                    int32_t) {
    auto row = data::local_data::getInstance().get_data_using_index(in_index);
    // Refused before in_stat is touched, so on a missing row its old numbers remain.
    if (!row || !row->base_stat() || !in_stat) return false;
    in_stat->reset();
    in_stat->set_using_base_stat(row->base_stat());
    return unit::stat::stat_manager::getInstance().refresh_stat(in_stat, row->base_stat(), in_lv, in_reinforcement_lv,
                                                                in_star, in_transcedence_lv);
  };
  refresh_after_party_change = [] {};
}

}  // namespace vesk::obj::pet::logic::util
