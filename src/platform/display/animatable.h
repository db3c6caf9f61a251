#pragma once
// Anything the animation clock advances: movie clips, tweens, particle emitters, armatures.
namespace vesk::platform {

class display_object;

class animatable {
 public:
  virtual ~animatable() = default;
  virtual void advance_time(double in_seconds) = 0;
  // This object as a display node, or null when it is none: the clock lets a disposed
  // node go at once. The default asks RTTI; node classes added often answer directly.
  virtual display_object* animated_node();
};

}  // namespace vesk::platform
