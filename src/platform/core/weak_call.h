#pragma once
// Delayed calls that must not outlive their owner. Anything that fires later (a request
// reply, a timer, a tween or skeleton callback, a popup button) checks its owner in one
// of two ways, and only these two:
//   - the owner lives in a std::shared_ptr: wrap the call with weak_call(owner, fn); it
//     locks a std::weak_ptr when it fires and does nothing once the owner is gone. Use
//     it for display objects, popups, units and helpers a manager keeps in a shared_ptr.
//   - the owner is a member or a singleton's part with a plain lifetime: keep a
//     cancelling handle as a member, so that the call goes away with the owner:
//     listener_handle for a listener, timeout_obj for a timer, and owner_token
//     (owner_token.h) for a call that has no registration to cancel (a tween's
//     completion, a loader's or factory's answer, a device callback). owner_token's
//     renew() also drops the calls of an earlier life: use it where a clear() or a
//     restart must silence what is still on its way.
// So: in a shared_ptr, weak_call; otherwise a member handle. Never a bare
// std::shared_ptr<bool> "alive" token or a hand-counted generation: owner_token is
// that, in one place.
// A raw `this` in a delayed call is only right when the object outlives the process
// (a singleton that is cleared, never rebuilt).
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vesk::platform {

// A callable that runs in_fn(owner, args...) while the owner lives and is a no-op after.
// in_fn may be a member function pointer of T or anything callable with (T&, args...).
// A call that returns a value yields a default-constructed one once the owner is gone.
template <class T, class F>
auto weak_call(const std::weak_ptr<T>& in_owner, F in_fn) {
  return [weak = in_owner, fn = std::move(in_fn)](auto&&... in_args) {
    using R = decltype(std::invoke(fn, std::declval<T&>(), std::forward<decltype(in_args)>(in_args)...));
    if (auto self = weak.lock()) return std::invoke(fn, *self, std::forward<decltype(in_args)>(in_args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  };
}

template <class T, class F>
auto weak_call(const std::shared_ptr<T>& in_owner, F in_fn) {
  return weak_call(std::weak_ptr<T>(in_owner), std::move(in_fn));
}

}  // namespace vesk::platform
