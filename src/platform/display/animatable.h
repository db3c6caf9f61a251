#pragma once
// Anything the animation clock advances: movie clips, tweens, particle emitters, armatures.
namespace vesk::platform {

class animatable {
 public:
  virtual ~animatable() = default;
  virtual void advance_time(double in_seconds) = 0;
};

}  // namespace vesk::platform
