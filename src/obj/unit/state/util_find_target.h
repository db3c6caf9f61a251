#pragma once
// The target search of a moving unit: the opponent it prefers by range type, taunts,
// distance and row, or under obsession the strongest one. Draws no random numbers, so
// the same field always gives the same target.
#include <memory>

#include "obj/unit/state/find_target_dest_data.h"
#include "obj/unit/state/find_target_from_data.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::state {

class util_find_target {
 public:
  static constexpr int TYPE_AGRO = 60;
  static constexpr int TYPE_TELEPORT = 184;
  static constexpr int TYPE_ATTACK_IMMUNITY = 198;
  static constexpr int TYPE_AGRO_SKY = 277;
  static constexpr int TYPE_OBSESSION = 473;

  static std::shared_ptr<unit> find_target(const unit& in_searcher);
  // The replacement test of a candidate against the record of its side.
  static bool is_enable_change_target(const find_target_from_data& in_from, const find_target_dest_data& in_record,
                                      const find_target_dest_data& in_candidate, const unit& in_candidate_unit);

 private:
  static std::shared_ptr<unit> find_target_obsession(const unit& in_searcher);
  static bool is_candidate(const unit& in_searcher, const unit& in_candidate, int& out_priority);
};

}  // namespace vesk::obj::unit::state
