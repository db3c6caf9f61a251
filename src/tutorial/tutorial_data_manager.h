#pragma once
// The set of finished tutorials and one-time flags.
// TODO: stand-in of the tutorial save group: kept in memory only (not saved); the
// tutorial subsystem owns the real group.
#include <set>

namespace vesk::tutorial {

class tutorial_data_manager {
 public:
  static tutorial_data_manager& getInstance();
  bool is_exist(int in_id) const { return done_.count(in_id) > 0; }
  void add(int in_id) { done_.insert(in_id); }
  void reset(bool in_need_save = true);
  void clear() { done_.clear(); }

 private:
  tutorial_data_manager() = default;
  std::set<int> done_;
};

}  // namespace vesk::tutorial
