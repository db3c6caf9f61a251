#pragma once
// The test double of pet_record_service: each method runs its std::function when one is
// set and otherwise answers as the null service does.
// fake<fake_pet_records>() installs it on first use.
#include <cstdint>
#include <functional>
#include <string>

#include "logic/services/pet_record_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet_records : logic::services::null_pet_record_service {
  using service = logic::services::pet_record_service;
  using null = logic::services::null_pet_record_service;
  std::function<int32_t(int32_t)> on_get_type;
  int32_t get_type(int32_t in_pet_index) override {
    return on_get_type ? on_get_type(in_pet_index) : null::get_type(in_pet_index);
  }
  std::function<bool(int32_t)> on_is_raccoon_type;
  bool is_raccoon_type(int32_t in_pet_index) override {
    return on_is_raccoon_type ? on_is_raccoon_type(in_pet_index) : null::is_raccoon_type(in_pet_index);
  }
  std::function<std::string(int32_t)> on_file_name;
  std::string file_name(int32_t in_pet_index) override {
    return on_file_name ? on_file_name(in_pet_index) : null::file_name(in_pet_index);
  }
};

}  // namespace vesk::test
