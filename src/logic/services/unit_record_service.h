#pragma once
// The table records of the unit kinds as the unit package reads them: the record of a
// kind and index, its portraits and its boss material. Provided by the kinds' managers
// (the heroine, pet, monster, field-object, big-boss and animal records, each kind's
// share joined to obj/unit/unit_record_parts); the null stand-in answers as if no record existed.
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"

namespace vesk::obj::unit::data {
class unit_local_data;
}
namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::logic::services {

// The stat ratios of a unit kind's record (a summoned unit's share of its maker's stats).
struct unit_record_ratios {
  double attack = 0, defence = 0, skill_attack = 0, skill_defence = 0, hp = 0;
};

// Where a unit kind fights: its position type and range, from the record's base stat.
struct unit_placement {
  int pos_type = 0;
  int range = 0;
};

class unit_record_service {
 public:
  virtual ~unit_record_service() = default;

  // unit_manager.get_unit_local_data: the record of a unit kind (0 heroine, 1 pet,
  // 2 monster, 3 field object, 4 big boss, 5 big-boss part, 7 animal); null without one.
  virtual const obj::unit::data::unit_local_data* get_unit_local_data(int in_unit_type, int in_unit_index) = 0;
  // unit_manager.get_unit_name: the record's name; "" without one.
  virtual std::string get_unit_name(int in_unit_type, int in_unit_index) = 0;
  // unit_manager.get_unit_sub_type2: a pet's type; -1 for the other kinds or no record.
  virtual int get_unit_sub_type2(int in_unit_type, int in_unit_index) = 0;
  // The record's stat ratios; empty without a record.
  virtual std::optional<unit_record_ratios> get_ratios(int in_unit_type, int in_unit_index) = 0;
  // The record's base stat placement; empty without a record or base stat.
  virtual std::optional<unit_placement> get_placement(int in_unit_type, int in_unit_index) = 0;
  // The portrait paths of the kind's manager; "" without a record.
  virtual std::string get_pic_big(int in_unit_type, int in_unit_index) = 0;
  virtual std::string get_pic(int in_unit_type, int in_unit_index) = 0;
  // The boss-material index of a monster or big-boss record; -1 without one.
  virtual int get_material_index(int in_unit_type, int in_unit_index) = 0;
  // The record's own ability of a grade (monster, field object, big boss); null without one.
  virtual const ability::ability_stat_data* get_ability_item(int in_unit_type, int in_unit_index, int in_grade) = 0;
  // A field object's skeleton file name ("" without a record) and whether it wears a
  // pet's model (its skeleton then lies with the pets'); other kinds have none.
  virtual std::string get_file_name(int in_unit_type, int in_unit_index) = 0;
  virtual bool is_pet_obj(int in_unit_type, int in_unit_index) = 0;
  // A field object that stands in the way (the drum): the side lines it up apart.
  virtual bool is_obstacle_obj(int in_unit_type, int in_unit_index) = 0;
  // Every record index of a kind's table, in table order (the pets'); empty otherwise.
  virtual std::vector<int> get_all_index_vec(int in_unit_type) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_unit_record_service : public unit_record_service {
 public:
  const obj::unit::data::unit_local_data* get_unit_local_data(int, int) override { return nullptr; }
  std::string get_unit_name(int, int) override { return {}; }
  int get_unit_sub_type2(int, int) override { return -1; }
  std::optional<unit_record_ratios> get_ratios(int, int) override { return std::nullopt; }
  std::optional<unit_placement> get_placement(int, int) override { return std::nullopt; }
  std::string get_pic_big(int, int) override { return {}; }
  std::string get_pic(int, int) override { return {}; }
  int get_material_index(int, int) override { return -1; }
  const ability::ability_stat_data* get_ability_item(int, int, int) override { return nullptr; }
  std::string get_file_name(int, int) override { return {}; }
  bool is_pet_obj(int, int) override { return false; }
  bool is_obstacle_obj(int, int) override { return false; }
  std::vector<int> get_all_index_vec(int) override { return {}; }
};

VESK_SERVICE_SLOT(unit_record_service, unit_records, "obj/unit/unit_installer.cpp")

}  // namespace vesk::logic::services
