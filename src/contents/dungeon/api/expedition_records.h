#pragma once
// What the expedition feature needs of the dungeon records beyond the dungeon service:
// the expedition state each expedition dungeon's record holds, and the save of the
// records after it changed one. Provided by the dungeon feature's installer; the null
// stand-in holds no records.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::contents::expedition::api {
class expedition_info;
}

namespace vesk::contents::dungeon::api {

class expedition_records {
 public:
  virtual ~expedition_records() = default;
  // The live expedition state of dungeons 28, 29, 30 and 32 (-1 = the stage shown now);
  // null for other dungeons.
  virtual expedition::api::expedition_info* get_expedition_info(int32_t in_dungeon_index) = 0;
  // Writes the dungeon records' group "d_d" locally.
  virtual void save() = 0;
};

class null_expedition_records : public expedition_records {
 public:
  expedition::api::expedition_info* get_expedition_info(int32_t) override { return nullptr; }
  void save() override {}
};

}  // namespace vesk::contents::dungeon::api

VESK_FEATURE_SLOT(vesk::contents::dungeon::api, expedition_records, records, "contents/dungeon/dungeon_installer.h")
