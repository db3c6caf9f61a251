/*
 * Gives each equipment type its own loader class, and so its own single instance, while all the
 * behaviour comes from the shared base. The classes add no state.
 */
#pragma once
// The four stat range table loaders: weapon (4 slots), shield (4), ring (10) and
// armour (4). Process-wide.
#include "contents/equipment/logic/stat_data/equipment_stat_local_data_abstract.h"

namespace vesk::contents::equipment::logic::stat_data {

class equipment_stat_local_data_weapon : public equipment_stat_local_data_abstract {
 public:
  static equipment_stat_local_data_weapon& getInstance();

 private:
  // Private, so getInstance() is the only way to obtain a loader, and the table name and slot
  // count cannot be chosen by callers.
  equipment_stat_local_data_weapon();
};

class equipment_stat_local_data_shield : public equipment_stat_local_data_abstract {
 public:
  static equipment_stat_local_data_shield& getInstance();

 private:
  equipment_stat_local_data_shield();
};

class equipment_stat_local_data_ring : public equipment_stat_local_data_abstract {
 public:
  static equipment_stat_local_data_ring& getInstance();

 private:
  equipment_stat_local_data_ring();
};

class equipment_stat_local_data_armor : public equipment_stat_local_data_abstract {
 public:
  static equipment_stat_local_data_armor& getInstance();

 private:
  equipment_stat_local_data_armor();
};

}  // namespace vesk::contents::equipment::logic::stat_data
