/*
 * Passes scaled time on to a list of weakly held armatures. While advance_time walks the list, the
 * shared advancing_ flag makes remove and clear empty entries in place instead of erasing them, so
 * indices stay valid if an armature's step calls back into the clock. Entries emptied that way or
 * by freed armatures are swept out after the walk.
 */
#include "platform/display/skeleton/skeleton_world_clock.h"

#include <algorithm>

#include "platform/core/reset_registry.h"
#include "platform/display/skeleton/armature.h"

namespace vesk::platform {

skeleton_world_clock& skeleton_world_clock::getInstance() {
  static skeleton_world_clock instance;
  // A static initialiser runs once, so the clock joins the registry a single time however often it
  // is asked for.
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void skeleton_world_clock::add(const std::shared_ptr<armature>& in_armature) {
  if (!in_armature || contains(in_armature.get())) return;
  armatures_.push_back(in_armature);
}

bool skeleton_world_clock::remove(const armature* in_armature) {
  if (!in_armature) return false;
  for (auto& w : armatures_) {
    auto a = w.lock();
    if (a.get() != in_armature) continue;
    // Emptied, not erased, while a step walks the list.
    w.reset();
    if (!advancing_) std::erase_if(armatures_, [](const auto& x) { return x.expired(); });
    return true;
  }
  return false;
}

bool skeleton_world_clock::contains(const armature* in_armature) const {
  if (!in_armature) return false;
  return std::any_of(armatures_.begin(), armatures_.end(),
                     [&](const auto& w) { return w.lock().get() == in_armature; });
}

int skeleton_world_clock::num_armatures() const {
  return static_cast<int>(
      std::count_if(armatures_.begin(), armatures_.end(), [](const auto& w) { return !w.expired(); }));
}

void skeleton_world_clock::clear() {
  for (auto& w : armatures_) w.reset();
  if (!advancing_) armatures_.clear();
  elapsed_time_ = 0;
  time_scale_ = 1;
}

void skeleton_world_clock::advance_time(double in_seconds) {
  double dt = in_seconds * time_scale_;
  // A nested call from an armature's step is ignored, and so is negative time; neither adds to
  // elapsed_time_.
  if (dt < 0 || advancing_) return;
  elapsed_time_ += dt;
  advancing_ = true;
  // Indexing up to a count taken beforehand survives an add during the walk, which may move the
  // vector's storage and would invalidate iterators.
  const size_t n = armatures_.size();
  for (size_t i = 0; i < n; ++i) {
    auto a = armatures_[i].lock();
    if (a && !a->is_disposed()) a->advance_time(dt);
  }
  advancing_ = false;
  std::erase_if(armatures_, [](const auto& x) { return x.expired(); });
}

}  // namespace vesk::platform
