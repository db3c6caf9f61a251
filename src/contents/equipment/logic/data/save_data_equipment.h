#pragma once
// The inventory's save groups: one per equipment type, {"i": bucket object}, with an
// opponent copy read from a PvP document; and "equip_etc", {"m_c": capacity}, without
// one. Process-lifetime singletons bound into the save registry by the installer.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/save_data/save_data_abstract.h"

namespace vesk::contents::equipment::logic::data {

class save_data_equipment_abstract : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* KEY_INFO = "i";

  // Loads "i" into the player's bucket of the group's type; a group without "i" leaves
  // the bucket untouched.
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;
  bool set_info_enemy(const nlohmann::json& in_obj) override;
  bool reset_info_enemy() override;
  int32_t type() const { return type_; }

 protected:
  save_data_equipment_abstract(const char* in_data_name, int32_t in_type);

 private:
  int32_t type_;
};

class save_data_weapon : public save_data_equipment_abstract {
 public:
  static constexpr const char* DATA_NAME = "equipment_weapon_data";
  static save_data_weapon& getInstance();

 private:
  save_data_weapon();
};

class save_data_shield : public save_data_equipment_abstract {
 public:
  static constexpr const char* DATA_NAME = "equipment_shield_data";
  static save_data_shield& getInstance();

 private:
  save_data_shield();
};

class save_data_ring : public save_data_equipment_abstract {
 public:
  static constexpr const char* DATA_NAME = "equipment_ring_data";
  static save_data_ring& getInstance();

 private:
  save_data_ring();
};

class save_data_armor : public save_data_equipment_abstract {
 public:
  static constexpr const char* DATA_NAME = "equipment_armor_data";
  static save_data_armor& getInstance();

 private:
  save_data_armor();
};

class save_data_etc : public common_lib::save_data::save_data_abstract {
 public:
  static constexpr const char* DATA_NAME = "equipment_etc_data";
  static constexpr const char* KEY_MAX_COUNT = "m_c";
  static save_data_etc& getInstance();

  // "m_c" through set_max_count (100 when missing; a stored value below 100 changes
  // nothing).
  bool set_info(const nlohmann::json& in_obj) override;
  nlohmann::json make_info_obj() const override;

 private:
  save_data_etc();
};

}  // namespace vesk::contents::equipment::logic::data
