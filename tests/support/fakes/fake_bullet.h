#pragma once
// The test double of bullet_service: each method runs its std::function when one is set and
// otherwise answers as the null service does (or as the service installed before it, kept in base).
// fake<fake_bullet>() installs it on first use.
#include <functional>
#include <memory>

#include "logic/services/bullet_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_bullet : logic::services::null_bullet_service {
  using service = logic::services::bullet_service;
  using null = logic::services::null_bullet_service;
  std::shared_ptr<service> base;  // the service installed before the fake
  std::function<bool(const obj::unit::attack::attack_shot&)> on_make_bullet;
  bool make_bullet(const obj::unit::attack::attack_shot& in_shot) override {
    return on_make_bullet ? on_make_bullet(in_shot) : (base ? base->make_bullet(in_shot) : null::make_bullet(in_shot));
  }
};

}  // namespace vesk::test
