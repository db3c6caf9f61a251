#pragma once
// The cancelling member handle for delayed calls that have no registration of their
// own to cancel (a tween's completion, a loader's or factory's answer, a device
// callback): the owner keeps an owner_token as a member and wraps each such call with
// guard(). The call runs while the token lives; it is a no-op once the owner is gone
// or after renew(), which drops every call guarded before it (a clear() or restart).
// A copied owner gets a fresh token: calls guarded for the original stay with it.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vesk::platform {

class owner_token {
 public:
  owner_token() = default;
  owner_token(const owner_token&) : owner_token() {}
  owner_token& operator=(const owner_token&) {
    renew();
    return *this;
  }

  // A callable that runs in_fn(args...) while this token lives and was not renewed
  // since; after, a no-op (or a default-constructed result).
  template <class F>
  auto guard(F in_fn) const {
    return [weak = std::weak_ptr<const char>(alive_), fn = std::move(in_fn)](auto&&... in_args) mutable {
      using R = decltype(std::invoke(fn, std::forward<decltype(in_args)>(in_args)...));
      if (!weak.expired()) return std::invoke(fn, std::forward<decltype(in_args)>(in_args)...);
      if constexpr (!std::is_void_v<R>) return R{};
    };
  }
  // Drops every call guarded so far.
  void renew() { alive_ = std::make_shared<const char>(0); }

 private:
  std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

}  // namespace vesk::platform
