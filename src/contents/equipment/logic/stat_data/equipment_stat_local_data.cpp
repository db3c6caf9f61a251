/*
 * Sets up four process-wide loaders that differ only in their tag, table name and slot count;
 * reading the records is done by the shared base class. Each instance is built on its first
 * getInstance() call and joins the reset registry then, so a loader that was never used is not
 * touched by a reset.
 */
#include "contents/equipment/logic/stat_data/equipment_stat_local_data.h"

#include "platform/core/reset_registry.h"

namespace vesk::contents::equipment::logic::stat_data {

equipment_stat_local_data_weapon& equipment_stat_local_data_weapon::getInstance() {
  static equipment_stat_local_data_weapon instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// The last argument is the slot count, which the base passes to load_add_stat() for each record of
// this table.
equipment_stat_local_data_weapon::equipment_stat_local_data_weapon()
    : equipment_stat_local_data_abstract("equipment_stat_weapon local data", "equipment_stat_weapon", 4) {}

equipment_stat_local_data_shield& equipment_stat_local_data_shield::getInstance() {
  static equipment_stat_local_data_shield instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

equipment_stat_local_data_shield::equipment_stat_local_data_shield()
    : equipment_stat_local_data_abstract("equipment_stat_shield local data", "equipment_stat_shield", 4) {}

equipment_stat_local_data_ring& equipment_stat_local_data_ring::getInstance() {
  static equipment_stat_local_data_ring instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Rings pass 10 slots where the other three tables pass 4, so a ring record is read with the
// larger count.
equipment_stat_local_data_ring::equipment_stat_local_data_ring()
    : equipment_stat_local_data_abstract("equipment_stat_ring local data", "equipment_stat_ring", 10) {}

equipment_stat_local_data_armor& equipment_stat_local_data_armor::getInstance() {
  static equipment_stat_local_data_armor instance;
  // The registered clear() drops this loader's own data and listeners; stat ranges already written
  // into item records are not undone by it.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

equipment_stat_local_data_armor::equipment_stat_local_data_armor()
    : equipment_stat_local_data_abstract("equipment_stat_armor local data", "equipment_stat_armor", 4) {}

}  // namespace vesk::contents::equipment::logic::stat_data
