#pragma once
// Storage for a process-wide value that is built on first use and never destroyed. The
// display tree's holders and the stores its disposal reaches (the list of nodes waiting
// to be freed, the layer stacks, the stage registry) use it: static objects are torn down
// at exit in the reverse order of their making, and a tree torn down after a store it
// disposes into would write into freed memory. Left alone, the tree simply ends with
// the process, as the process-wide managers do.
#include <new>
#include <utility>

namespace vesk::platform {

template <class T>
class never_destroyed {
 public:
  template <class... Args>
  explicit never_destroyed(Args&&... in_args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(in_args)...);
  }
  never_destroyed(const never_destroyed&) = delete;
  never_destroyed& operator=(const never_destroyed&) = delete;
  // Trivially destroyed on purpose: the value is never destroyed.
  ~never_destroyed() = default;

  T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace vesk::platform
