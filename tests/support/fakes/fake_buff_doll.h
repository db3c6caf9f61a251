#pragma once
// The test double of buff_doll_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_buff_doll>() installs it on first use.
#include <cstdint>
#include <functional>

#include "logic/services/buff_doll_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_buff_doll : logic::services::null_buff_doll_service {
  using service = logic::services::buff_doll_service;
  using null = logic::services::null_buff_doll_service;
  std::function<bool(int32_t)> on_add_item;
  bool add_item(int32_t in_type) override { return on_add_item ? on_add_item(in_type) : null::add_item(in_type); }
};

}  // namespace vesk::test
