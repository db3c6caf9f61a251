#pragma once
// What every window answers: show (with an optional argument) and hide (with or
// without its fade), each with a success flag.
#include <any>

namespace vesk::ui::popup::gpu {

class Ipopup {
 public:
  virtual ~Ipopup() = default;
  virtual bool show(const std::any& in_arg = {}) = 0;
  virtual bool hide(bool in_use_tween = true) = 0;
};

}  // namespace vesk::ui::popup::gpu
