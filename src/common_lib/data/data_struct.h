#pragma once
// Objects by non-negative integer key, remembering the order in which keys first
// received an entry. Table loaders keep their records in one; so do many managers
// of saved player state. Owned by its holder; never shared across threads.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common_lib/data/data_object.h"

namespace vesk::common_lib::data {

class data_struct {
 public:
  using object_ptr = std::shared_ptr<data_object>;

  data_struct() = default;

  bool reset();
  // False for a negative key or an empty object. An existing key keeps its place.
  bool add(int32_t in_index, object_ptr in_obj);
  // False for a negative key or a key without entry.
  bool remove(int32_t in_index);
  object_ptr get_obj(int32_t in_index) const;
  // The entry at a place of the insertion order.
  object_ptr get_obj_using_index(int32_t in_index) const;
  int32_t size() const { return static_cast<int32_t>(index_vec_.size()); }
  const std::vector<int32_t>& index_vec() const { return index_vec_; }

  // Typed lookups: nothing for an absent key or an entry of another class.
  template <class T>
  std::shared_ptr<T> get(int32_t in_index) const {
    return std::dynamic_pointer_cast<T>(get_obj(in_index));
  }
  template <class T>
  std::shared_ptr<T> get_at(int32_t in_place) const {
    return std::dynamic_pointer_cast<T>(get_obj_using_index(in_place));
  }

 private:
  std::unordered_map<int32_t, object_ptr> dic_;
  std::vector<int32_t> index_vec_;
};

}  // namespace vesk::common_lib::data
