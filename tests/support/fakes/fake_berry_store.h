#pragma once
// The test double of the berry store: each method runs its std::function when one is set and
// otherwise answers as the null store does.
// fake<fake_berry_store>() installs it on first use.
#include <functional>
#include <vector>

#include "contents/berry/api/berry_store.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::test {

struct fake_berry_store : contents::berry::api::null_berry_store {
  using service = contents::berry::api::berry_store;
  using null = contents::berry::api::null_berry_store;
  std::function<std::vector<contents::berry::api::berry_entry>()> on_entries;
  std::vector<contents::berry::api::berry_entry> entries() override {
    return on_entries ? on_entries() : null::entries();
  }
  std::function<bool()> on_take_all;
  bool take_all() override { return on_take_all ? on_take_all() : null::take_all(); }
  // The store's sender; a test dispatches on it as the store does.
  platform::event_dispatcher sender;
  platform::event_dispatcher& events() override { return sender; }
};

}  // namespace vesk::test
