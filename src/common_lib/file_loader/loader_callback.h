#pragma once
// Callbacks of the resource loaders. A requester keeps the callback object it handed
// in and passes the same object to reset_callback to detach itself: callbacks are
// compared by identity (the shared object), never by what they call.
#include <functional>
#include <memory>
#include <utility>

namespace vesk::common_lib::file_loader {

template <class Sig>
using loader_callback = std::shared_ptr<const std::function<Sig>>;

template <class Sig, class F>
loader_callback<Sig> make_callback(F&& in_fn) {
  return std::make_shared<const std::function<Sig>>(std::forward<F>(in_fn));
}

}  // namespace vesk::common_lib::file_loader
