#pragma once
// The test double of common_atlas_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_common_atlas>() installs it on first use.
#include <functional>
#include <utility>

#include "logic/services/common_atlas_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_common_atlas : logic::services::null_common_atlas_service {
  using service = logic::services::common_atlas_service;
  using null = logic::services::null_common_atlas_service;
  std::function<bool(std::function<void()>)> on_load_common_atlases;
  bool load_common_atlases(std::function<void()> in_done) override {
    return on_load_common_atlases ? on_load_common_atlases(std::move(in_done))
                                  : null::load_common_atlases(std::move(in_done));
  }
};

}  // namespace vesk::test
