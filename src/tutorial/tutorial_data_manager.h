#pragma once
// The set of finished tutorials and one-time flags, kept in the tutorial save group
// ("tutorial_data") under "i" as an array of ids, so that what a run finished (the
// prologue above all) is known at the next start.
// TODO: the tutorial subsystem replaces the group's stand-in with its own record class
// and this set's record layout with the one its tutorials keep.
namespace vesk::tutorial {

class tutorial_data_manager {
 public:
  static tutorial_data_manager& getInstance();
  bool is_exist(int in_id) const;
  // Records the id and writes the group.
  void add(int in_id);
  // Clears the finished ids; writes the group when asked.
  void reset(bool in_need_save = true);
  // Forgets the held set without writing (tests).
  void clear();

 private:
  tutorial_data_manager() = default;
};

}  // namespace vesk::tutorial
