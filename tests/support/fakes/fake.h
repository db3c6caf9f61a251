#pragma once
// fake<F>(): the test double F of a service, the one installed or a fresh one installed
// now (a double with a base member keeps the service installed before it and passes it the
// calls it was given no answer for). It stays installed (and the reference valid) until
// the registry is reset; the harness's reset_all() takes it out.
#include <memory>

#include "logic/services/registry.h"

namespace vesk::test {

template <class F>
F& fake() {
  auto& current = logic::services::registry::get<typename F::service>();
  if (auto* installed = dynamic_cast<F*>(&current)) return *installed;
  auto made = std::make_shared<F>();
  if constexpr (requires { made->base; }) made->base = logic::services::registry::installed<typename F::service>();
  logic::services::registry::install<typename F::service>(made);
  return *made;
}

}  // namespace vesk::test
