#pragma once
// The automatic level-up at a battle start in the main and infinity dungeons: lists the
// heroine and the main party's pets that can still rise, simulates passes of one level
// per unit against the player's gold, applies and pays each unit's levels, then saves
// and asks the battle screen to redraw the levels. Owned by unit_manager for the process.
#include <vector>

#include "obj/unit/util/unit_level_up_data.h"

namespace vesk::obj::unit::util {

class util_level_up {
 public:
  static constexpr const char* EVENT_LEVEL_REFRESH = "level_refresh";
  static constexpr double FRAME_MS = 1000.0 / 60.0;

  // Checks the guards, plans the candidates and runs them one frame later; true when
  // a run was scheduled.
  bool level_up_auto();

  double temp_current_gold() const { return temp_current_gold_; }

 private:
  std::vector<unit_level_up_data> make_level_up_enable_unit_vec() const;
  void level_up_auto_internal(std::vector<unit_level_up_data> in_vec);
  bool level_up_auto_calc(std::vector<unit_level_up_data>& in_vec);
  bool level_up_auto_calc_internal(unit_level_up_data& in_data);
  void level_up_auto_do(const std::vector<unit_level_up_data>& in_vec);
  void dispatch_refresh_lv();

  double temp_current_gold_ = 0;
};

}  // namespace vesk::obj::unit::util
