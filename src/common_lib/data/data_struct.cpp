/*
 * Keeps two structures in step: a hash map from key to object, and a vector of the same keys in
 * insertion order. Each key in the map stands exactly once in the vector, which lets size() and
 * lookups by place rely on the vector alone.
 */
#include "common_lib/data/data_struct.h"

#include <algorithm>

namespace vesk::common_lib::data {

bool data_struct::reset() {
  dic_.clear();
  index_vec_.clear();
  return true;
}

bool data_struct::add(int32_t in_index, object_ptr in_obj) {
  // An empty object would be an entry that counts as absent: refuse it instead.
  if (in_index < 0 || !in_obj) return false;
  auto [it, inserted] = dic_.insert_or_assign(in_index, std::move(in_obj));
  // Only a new key is appended: adding 5, 9 and 5 again leaves the order {5, 9} with the object of
  // 5 replaced.
  if (inserted) index_vec_.push_back(in_index);
  return true;
}

bool data_struct::remove(int32_t in_index) {
  if (in_index < 0) return false;
  auto it = dic_.find(in_index);
  if (it == dic_.end()) return false;
  dic_.erase(it);
  // The search cannot miss, as the key was in the map. Later places move down by one, and a key
  // added again goes to the end.
  index_vec_.erase(std::find(index_vec_.begin(), index_vec_.end(), in_index));
  return true;
}

data_struct::object_ptr data_struct::get_obj(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  auto it = dic_.find(in_index);
  return it == dic_.end() ? nullptr : it->second;
}

// Takes a place, not a key: after adding keys 7 and 3, place 0 gives the object of key 7.
data_struct::object_ptr data_struct::get_obj_using_index(int32_t in_index) const {
  if (in_index < 0 || in_index >= size()) return nullptr;
  return get_obj(index_vec_[static_cast<std::size_t>(in_index)]);
}

}  // namespace vesk::common_lib::data
