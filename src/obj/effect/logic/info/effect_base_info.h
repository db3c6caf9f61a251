#pragma once
// One effect asset, keyed by its base type: its display kind and where it is layered
// in its parent (-1 on top, n >= 0 at child position n). Shared, read-only.
#include <cstdint>

namespace vesk::obj::effect::logic::info {

class effect_base_info {
 public:
  virtual ~effect_base_info() = default;
  int32_t type() const { return type_; }
  int32_t obj_type() const { return obj_type_; }
  int32_t layer_index() const { return layer_index_; }

 protected:
  effect_base_info(int32_t in_type, int32_t in_obj_type, int32_t in_layer_index)
      : type_(in_type), obj_type_(in_obj_type), layer_index_(in_layer_index) {}

 private:
  int32_t type_;
  int32_t obj_type_;
  int32_t layer_index_;
};

}  // namespace vesk::obj::effect::logic::info
