#pragma once
// A side's dead-unit stack: the units that died, the newest last, so that a revival
// brings back the latest death first and a take-over can look at the last one to
// fall. Owned by its side; after dispose() every call answers false, null or 0.
#include <memory>
#include <vector>

#include "obj/team/data/unit_index_lv_data.h"

namespace vesk::obj::team::util {

class util_dead_index {
 public:
  using entry_ptr = std::shared_ptr<data::unit_index_lv_data>;

  // Pushes the entry as the newest; false for null.
  bool add(entry_ptr in_entry);
  // Removes and answers the newest entry; null when empty.
  entry_ptr pop();
  entry_ptr get_last_dead_index() const;
  // Removes the oldest entry of that type and index.
  bool remove(int in_unit_type, int in_unit_index);
  // False when already empty.
  bool reset();
  void dispose();

  int count() const;
  bool is_hero_dead() const;

 private:
  std::vector<entry_ptr> dead_index_vec_;
  bool disposed_ = false;
};

}  // namespace vesk::obj::team::util
