#pragma once
// The test double of pet_sync_service: each method runs its std::function when one is set
// and otherwise answers as the null service does.
// fake<fake_pet_sync>() installs it on first use.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "logic/services/pet_sync_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet_sync : logic::services::null_pet_sync_service {
  using service = logic::services::pet_sync_service;
  using null = logic::services::null_pet_sync_service;
  std::function<int32_t()> on_data_length;
  int32_t data_length() override { return on_data_length ? on_data_length() : null::data_length(); }
  std::function<bool(const nlohmann::json*)> on_check_exception_save;
  bool check_exception_save(const nlohmann::json* in_records) override {
    return on_check_exception_save ? on_check_exception_save(in_records) : null::check_exception_save(in_records);
  }
};

}  // namespace vesk::test
