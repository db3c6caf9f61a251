#pragma once
// One effect id: the base info (asset) it draws. Shared, read-only.
#include <cstdint>

namespace vesk::obj::effect::logic::info {

class effect_info {
 public:
  virtual ~effect_info() = default;
  int32_t type() const { return type_; }
  int32_t base_type() const { return base_type_; }

 protected:
  effect_info(int32_t in_type, int32_t in_base_type) : type_(in_type), base_type_(in_base_type) {}

 private:
  int32_t type_;
  int32_t base_type_;
};

}  // namespace vesk::obj::effect::logic::info
