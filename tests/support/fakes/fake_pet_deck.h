#pragma once
// The test double of pet_deck_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_pet_deck>() installs it on first use.
#include <functional>

#include "logic/services/pet_deck_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_pet_deck : logic::services::null_pet_deck_service {
  using service = logic::services::pet_deck_service;
  using null = logic::services::null_pet_deck_service;
  std::function<bool()> on_refund;
  bool refund() override { return on_refund ? on_refund() : null::refund(); }
};

}  // namespace vesk::test
