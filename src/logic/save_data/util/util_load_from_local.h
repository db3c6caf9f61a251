#pragma once
// The boot load of every save group from local storage: one group per 1 ms step in
// registry order, then the callback 1 ms after the last. Owned by save_data_manager.
#include <cstddef>
#include <functional>

#include "platform/core/owner_token.h"

namespace vesk::logic::save_data::util {

class util_load_from_local {
 public:
  // False (nothing happens) without a callback or with an empty registry.
  bool load(std::function<void()> in_callback, std::size_t in_index = 0);
  // Drops a chain in progress (tests).
  void clear() { chain_.renew(); }

 private:
  // Guards the steps of the chain in progress.
  platform::owner_token chain_;
};

}  // namespace vesk::logic::save_data::util
