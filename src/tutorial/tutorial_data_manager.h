#pragma once
// The done set: the ids of the tutorials that ran to their end and a few one-off flags
// of other features, each at most once, none negative, in the order they were added.
// Stage code tests it before it starts a tutorial; the save group "tuto" (local name
// "tutorial_data") stores it. Process-wide; clear() forgets it without writing (tests).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::tutorial {

class tutorial_data_manager {
 public:
  static tutorial_data_manager& getInstance();

  // With the story-test switch on, the stage scene ids read as not done so that those
  // scenes play again (nothing is removed).
  bool is_exist(int in_id) const;
  // False for a negative id or one already present; otherwise appends it and, with
  // in_need_save, writes the save group.
  bool push_data(int in_id, bool in_need_save);
  // Empties the set; writes the save group when asked.
  void reset(bool in_need_save = true);
  // The group's "i" value: an object {position: id} (or the list of ids of older
  // records). Null, a saved empty set, empties the set. False when a value is no whole
  // id (the record is then unreadable) and for a missing value: the set stays as it was.
  bool load(const nlohmann::json* in_obj);
  // Null for an empty set, else {"0": id, "1": id, ...} in the set's order.
  nlohmann::json save() const;
  const std::vector<int32_t>& item_vec() const { return items_; }
  void clear() { items_.clear(); }

 private:
  tutorial_data_manager() = default;
  std::vector<int32_t> items_;
};

}  // namespace vesk::tutorial
