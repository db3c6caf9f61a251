#pragma once
// The test double of save_load_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_save_load>() installs it on first use.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "logic/services/save_load_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_save_load : logic::services::null_save_load_service {
  using service = logic::services::save_load_service;
  using null = logic::services::null_save_load_service;
  std::function<void(std::function<void(std::vector<std::string>)>)> on_load_local;
  void load_local(std::function<void(std::vector<std::string>)> in_done) override {
    return on_load_local ? on_load_local(std::move(in_done)) : null::load_local(std::move(in_done));
  }
};

}  // namespace vesk::test
