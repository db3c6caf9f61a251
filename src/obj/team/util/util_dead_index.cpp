/*
 * A vector serves as the stack, with its back as the newest death. add refuses null, which lets
 * the searches read entries without testing them, and dispose sets a flag that is never cleared,
 * so a disposed stack cannot be used again.
 */
#include "obj/team/util/util_dead_index.h"

#include <algorithm>

namespace vesk::obj::team::util {

bool util_dead_index::add(entry_ptr in_entry) {
  if (disposed_ || !in_entry) return false;
  dead_index_vec_.push_back(std::move(in_entry));
  return true;
}

util_dead_index::entry_ptr util_dead_index::pop() {
  if (disposed_ || dead_index_vec_.empty()) return nullptr;
  entry_ptr last = dead_index_vec_.back();
  dead_index_vec_.pop_back();
  return last;
}

util_dead_index::entry_ptr util_dead_index::get_last_dead_index() const {
  if (disposed_ || dead_index_vec_.empty()) return nullptr;
  return dead_index_vec_.back();
}

// Example: with (2,7), (1,3), (2,7) stacked in that order, remove(2, 7) leaves (1,3), (2,7), so
// the next pop still gives (2,7).
bool util_dead_index::remove(int in_unit_type, int in_unit_index) {
  if (disposed_) return false;
  auto it = std::find_if(dead_index_vec_.begin(), dead_index_vec_.end(), [&](const entry_ptr& in_e) {
    return in_e->type() == in_unit_type && in_e->index() == in_unit_index;
  });
  if (it == dead_index_vec_.end()) return false;
  dead_index_vec_.erase(it);
  return true;
}

bool util_dead_index::reset() {
  if (disposed_ || dead_index_vec_.empty()) return false;
  dead_index_vec_.clear();
  return true;
}

void util_dead_index::dispose() {
  dead_index_vec_.clear();
  disposed_ = true;
}

int util_dead_index::count() const { return disposed_ ? 0 : static_cast<int>(dead_index_vec_.size()); }

// Searches the whole stack for type 0, the hero, since later deaths may lie on top of that entry.
bool util_dead_index::is_hero_dead() const {
  if (disposed_) return false;
  return std::any_of(dead_index_vec_.begin(), dead_index_vec_.end(),
                     [](const entry_ptr& in_e) { return in_e->type() == 0; });
}

}  // namespace vesk::obj::team::util
