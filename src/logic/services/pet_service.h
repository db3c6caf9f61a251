#pragma once
// Owned pets as the save synchronisation needs them. Provided by the pets package
// (installed by service_installer); the base answers as if no pet were owned.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::logic::services {

class pet_service {
 public:
  virtual ~pet_service() = default;

  // The number of owned pets.
  virtual int32_t data_length();
  // True when the pets group's "i" records must not be uploaded.
  virtual bool check_exception_save(const nlohmann::json* in_records);
  // The pet indexes of the party that fights on the stage (-1: the current one); an
  // empty slot holds a negative index. No party without the pets package.
  virtual std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) {
    (void)in_stage_id;
    return {};
  }
  // The gold of the pet's next level, 0 at its maximum level or for a pet not owned.
  virtual double get_level_up_cost_using_info(int32_t in_pet_index) {
    (void)in_pet_index;
    return 0;
  }

  // The summed damage per second of the party that fights in that dungeon (-1: the
  // current stage); 0 without a party.
  virtual double get_dps(int32_t in_dungeon_index) {
    (void)in_dungeon_index;
    return 0;
  }
};

}  // namespace vesk::logic::services
