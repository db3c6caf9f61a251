#pragma once
// The unit records' service made of the unit kinds' shares: each kind joins the records
// of its unit type from its own wiring step (registry::join<unit_record_parts>(type, share),
// a share deriving from null_unit_record_service), and the service answers a type from
// that type's share, or as an absent kind would while none joined. The names, sub types,
// stat ratios and placements are read from the joined records. The shares are wiring and
// stay for the process; the unit core installs the service (unit_installer).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logic/services/service_slot.h"
#include "logic/services/unit_record_service.h"

namespace vesk::obj::unit {

class unit_record_parts final : public ::vesk::logic::services::unit_record_service {
 public:
  const data::unit_local_data* get_unit_local_data(int in_unit_type, int in_unit_index) override;
  std::string get_unit_name(int in_unit_type, int in_unit_index) override;
  int get_unit_sub_type2(int in_unit_type, int in_unit_index) override;
  std::optional<logic::services::unit_record_ratios> get_ratios(int in_unit_type, int in_unit_index) override;
  std::optional<logic::services::unit_placement> get_placement(int in_unit_type, int in_unit_index) override;
  std::string get_pic_big(int in_unit_type, int in_unit_index) override;
  std::string get_pic(int in_unit_type, int in_unit_index) override;
  int get_material_index(int in_unit_type, int in_unit_index) override;
  const logic::ability::ability_stat_data* get_ability_item(int in_unit_type, int in_unit_index, int in_grade) override;
  std::string get_file_name(int in_unit_type, int in_unit_index) override;
  bool is_pet_obj(int in_unit_type, int in_unit_index) override;
  bool is_obstacle_obj(int in_unit_type, int in_unit_index) override;
  std::vector<int> get_all_index_vec(int in_unit_type) override;
};

}  // namespace vesk::obj::unit

// One share per unit type: 0 heroine, 1 pet, 2 monster, 3 field object, 4 big boss,
// 5 big-boss part, 7 animal.
VESK_KEYED_WIRING_SLOT(vesk::obj::unit::unit_record_parts, vesk::logic::services::unit_record_service,
                       vesk::logic::services::null_unit_record_service, int, unit_record_parts,
                       "obj/hero/hero_installer.cpp")
