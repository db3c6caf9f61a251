#pragma once
// The clock of skeletal animations: advanced by hand (the current stage passes the
// frame time times its skeletal speed), it advances every armature added to it. It holds
// armatures weakly, so one that is freed simply leaves. getInstance() is the game's one
// clock; tests may make their own.
#include <memory>
#include <vector>

#include "platform/display/animatable.h"

namespace vesk::platform {

class armature;

class skeleton_world_clock : public animatable {
 public:
  static skeleton_world_clock& getInstance();

  skeleton_world_clock() = default;

  void add(const std::shared_ptr<armature>& in_armature);
  bool remove(const armature* in_armature);
  bool contains(const armature* in_armature) const;
  int num_armatures() const;
  // Drops every armature.
  void clear();

  double time_scale() const { return time_scale_; }
  void set_time_scale(double in_scale) { time_scale_ = in_scale > 0 ? in_scale : 0; }
  double elapsed_time() const { return elapsed_time_; }

  // Armatures added during a step first move on the next one; one removed during a
  // step is not advanced after its removal.
  void advance_time(double in_seconds) override;

 private:
  std::vector<std::weak_ptr<armature>> armatures_;
  double time_scale_ = 1;
  double elapsed_time_ = 0;
  bool advancing_ = false;
};

}  // namespace vesk::platform
