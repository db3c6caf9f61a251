#pragma once
// The test double of pet_growth_service: each method runs its std::function when one is set
// and otherwise answers as the null service does.
// fake<fake_pet_growth>() installs it on first use.
#include <cstdint>
#include <functional>
#include <optional>

#include "logic/services/pet_growth_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet_growth : logic::services::null_pet_growth_service {
  using service = logic::services::pet_growth_service;
  using null = logic::services::null_pet_growth_service;
  std::function<std::optional<logic::services::unit_level_record>(int32_t)> on_get_level_record;
  std::optional<logic::services::unit_level_record> get_level_record(int32_t in_pet_index) override {
    return on_get_level_record ? on_get_level_record(in_pet_index) : null::get_level_record(in_pet_index);
  }
  std::function<bool(const obj::unit::util::unit_level_up_data&)> on_level_up_auto;
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return on_level_up_auto ? on_level_up_auto(in_data) : null::level_up_auto(in_data);
  }
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  std::function<void(int32_t)> on_dispatch_refresh;
  void dispatch_refresh(int32_t in_pet_index) override {
    return on_dispatch_refresh ? on_dispatch_refresh(in_pet_index) : null::dispatch_refresh(in_pet_index);
  }
  std::function<bool()> on_reset_did_refresh_stat;
  bool reset_did_refresh_stat() override {
    return on_reset_did_refresh_stat ? on_reset_did_refresh_stat() : null::reset_did_refresh_stat();
  }
};

}  // namespace vesk::test
