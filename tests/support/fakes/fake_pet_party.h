#pragma once
// The test double of pet_party_service: each method runs its std::function when one is set
// and otherwise answers as the null service does.
// fake<fake_pet_party>() installs it on first use.
#include <cstdint>
#include <functional>
#include <vector>

#include "logic/services/pet_party_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet_party : logic::services::null_pet_party_service {
  using service = logic::services::pet_party_service;
  using null = logic::services::null_pet_party_service;
  std::function<std::vector<int32_t>(int32_t)> on_get_party_data_vec;
  std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) override {
    return on_get_party_data_vec ? on_get_party_data_vec(in_stage_id) : null::get_party_data_vec(in_stage_id);
  }
  std::function<bool(int32_t, int32_t)> on_check_is_party;
  bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) override {
    return on_check_is_party ? on_check_is_party(in_pet_index, in_dungeon_index)
                             : null::check_is_party(in_pet_index, in_dungeon_index);
  }
};

}  // namespace vesk::test
