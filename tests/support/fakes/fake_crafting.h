#pragma once
// The test double of crafting_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_crafting>() installs it on first use.
#include <functional>
#include <utility>
#include <vector>

#include "logic/services/crafting_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_crafting : logic::services::null_crafting_service {
  using service = logic::services::crafting_service;
  using null = logic::services::null_crafting_service;
  std::function<std::vector<logic::services::berry_entry>()> on_berry_store;
  std::vector<logic::services::berry_entry> berry_store() override {
    return on_berry_store ? on_berry_store() : null::berry_store();
  }
  std::function<bool()> on_berry_take_all;
  bool berry_take_all() override { return on_berry_take_all ? on_berry_take_all() : null::berry_take_all(); }
  // The berry store's sender; a test dispatches on it as the store does.
  platform::event_dispatcher berry_sender;
  platform::event_dispatcher& berry_events() override { return berry_sender; }
};

}  // namespace vesk::test
