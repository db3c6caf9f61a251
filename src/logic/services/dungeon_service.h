#pragma once
// Dungeon records as the save synchronisation, the time-away reward and the gold advert
// need them. Provided by the dungeon records (installed by service_installer); the base
// answers as if no record existed.
#include <cstdint>

namespace vesk::logic::services {

class dungeon_service {
 public:
  virtual ~dungeon_service() = default;

  // 21 when the infinity dungeon has begun, else 20.
  virtual int32_t get_normal_dungeon_index() { return 20; }
  // Current stage of a dungeon (24 is the infinity tower); 0 without a record.
  virtual int32_t get_current_stage(int32_t in_index);
  // Best stage ever reached, and since the last rebirth; 0 without a record.
  virtual int32_t get_max_stage_all_time(int32_t) { return 0; }
  virtual int32_t get_max_stage_this_time(int32_t) { return 0; }
  // Sets a dungeon's current stage; false without a record or for the same stage.
  virtual bool set_current_stage(int32_t, int32_t, bool) { return false; }
  // Cuts the infinity tower back to stage 1000; false when it is not above.
  virtual bool infinity_tower_restore() { return false; }
};

}  // namespace vesk::logic::services
