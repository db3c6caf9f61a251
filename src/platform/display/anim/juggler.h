#pragma once
// An animation clock: advances everything added to it by the elapsed time times its time
// scale. It owns the tweens and delayed calls it runs (until they end) and holds other
// animatables (movie clips, particle systems, nested jugglers) weakly, so a node that is
// freed or disposed simply leaves it. Objects added during a step first move on the next step.
//
// Two process-wide instances: main() follows the game speed through its time scale and
// is advanced by the frame loop; real_time() runs tweens that must not follow the game
// speed and is advanced by the real elapsed time (advance_by_clock()).
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/anim/delayed_call.h"
#include "platform/display/anim/tween.h"
#include "platform/display/animatable.h"

namespace vesk::platform {

class juggler : public animatable {
 public:
  static juggler& main();
  static juggler& real_time();
  // Empties both instances and puts their time scales and clocks back (tests).
  static void reset_defaults();

  juggler() = default;
  ~juggler() override;
  juggler(const juggler&) = delete;
  juggler& operator=(const juggler&) = delete;

  // Runs the tween until it ends. A tween moves on one juggler at a time: adding it here
  // takes it off another.
  void add(const std::shared_ptr<tween>& in_tween);
  void add(const std::shared_ptr<delayed_call>& in_call);
  // Advances in_object for as long as something else keeps it alive.
  void add(const std::shared_ptr<animatable>& in_object);
  // False when it is not here. Safe during a step.
  bool remove(const animatable* in_object);
  bool contains(const animatable* in_object) const;

  // Makes a tween of in_target, adds it and hands it back for setting up.
  template <class T>
  std::shared_ptr<tween> tween_to(const std::shared_ptr<T>& in_target, double in_time,
                                  transition in_transition = transition::ease_out) {
    auto t = tween::create(in_target, in_time, in_transition);
    add(t);
    return t;
  }
  // Ends every tween of the target silently (no completion).
  void remove_tweens(const std::weak_ptr<void>& in_target);
  template <class T>
  void remove_tweens(const std::shared_ptr<T>& in_target) {
    remove_tweens(std::weak_ptr<void>(in_target));
  }
  bool contains_tweens(const std::weak_ptr<void>& in_target) const;
  template <class T>
  bool contains_tweens(const std::shared_ptr<T>& in_target) const {
    return contains_tweens(std::weak_ptr<void>(in_target));
  }

  // Calls in_fn once in_seconds of this clock from now.
  std::shared_ptr<delayed_call> delay_call(std::function<void()> in_fn, double in_seconds);

  // Drops everything (no callbacks).
  void purge();

  // Multiplies every elapsed time; never below 0.
  double time_scale() const { return time_scale_; }
  void set_time_scale(double in_scale) { time_scale_ = in_scale > 0 ? in_scale : 0; }
  // Scaled seconds this clock has advanced.
  double elapsed_time() const { return elapsed_time_; }
  // Live objects (tweens, calls and animatables).
  int num_objects() const;

  void advance_time(double in_seconds) override;
  // Advances by the process clock's time since the previous call (the first call only
  // takes the reading).
  void advance_by_clock();

 private:
  friend class tween;

  struct entry {
    std::shared_ptr<animatable> strong;
    std::weak_ptr<animatable> weak;
    // Set for display nodes (the same object as weak): a disposed node leaves at once,
    // before it is freed. Only read while weak is locked.
    display_object* node = nullptr;
    const animatable* key = nullptr;
    tween* as_tween = nullptr;
    delayed_call* as_call = nullptr;
    bool dead = false;
  };

  void add_entry(const animatable* in_object, entry in_entry);
  // The live entry of in_object, or null; a weakly held entry whose object is gone (its
  // address may now belong to another object) is forgotten on the way.
  entry* find_entry(const animatable* in_object);
  const entry* find_live(const animatable* in_object) const;
  void forget(entry& in_entry);
  void compact();
  // Called by a tween when it starts: older running tweens of the same target give up
  // the properties it moves.
  void take_over(tween* in_starting);

  // Each entry lives on the heap so that index_ and a step in progress keep pointing at
  // it while the list grows or is compacted; the list keeps the order objects came in.
  std::vector<std::unique_ptr<entry>> entries_;
  // The entry of every object not yet forgotten, by the object's address.
  std::unordered_map<const animatable*, entry*> index_;
  // Forgotten entries still in entries_; compacted away once they are many or a step ends.
  size_t dead_count_ = 0;
  // Clips and effects come and go every frame: the entries, index nodes and the list of
  // the dead that compaction lets go are kept (up to SPARE_LIMIT) for the next adds.
  static constexpr size_t SPARE_LIMIT = 1024;
  std::vector<std::unique_ptr<entry>> spare_entries_;
  std::vector<std::unordered_map<const animatable*, entry*>::node_type> spare_index_nodes_;
  std::vector<std::unique_ptr<entry>> dead_;
  std::map<std::weak_ptr<void>, std::vector<tween*>, std::owner_less<>> by_target_;
  double time_scale_ = 1;
  double elapsed_time_ = 0;
  int depth_ = 0;
  bool has_clock_reading_ = false;
  double last_clock_ms_ = 0;
};

}  // namespace vesk::platform
