#pragma once
// What other features read of the time attack's records: the best distance of the
// current week, which the time-attack ranking board compares with the server's value.
// Provided by the dungeon feature's installer; the null stand-in holds no record.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::contents::dungeon::api {

class time_attack_records {
 public:
  virtual ~time_attack_records() = default;
  virtual int32_t record_max() = 0;
};

class null_time_attack_records : public time_attack_records {
 public:
  int32_t record_max() override { return 0; }
};

}  // namespace vesk::contents::dungeon::api

VESK_FEATURE_SLOT(vesk::contents::dungeon::api, time_attack_records, time_attack,
                  "contents/dungeon/dungeon_installer.h")
