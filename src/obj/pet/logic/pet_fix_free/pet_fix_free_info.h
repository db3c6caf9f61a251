#pragma once
// One paid-pick counter: paid picks of one kind since its last choice ticket. Owned by
// its manager.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_object.h"

namespace vesk::obj::pet::logic::pet_fix_free {

class pet_fix_free_info : public common_lib::data::data_object {
 public:
  static constexpr const char* KEY_COUNT = "c";

  int32_t count() const { return count_; }
  void set_count(int32_t in_count) { count_ = in_count; }
  nlohmann::json save() const;
  // A record without "c" reads -1.
  bool load(const nlohmann::json* in_obj);
  void reset() { count_ = 0; }

 private:
  int32_t count_ = 0;
};

}  // namespace vesk::obj::pet::logic::pet_fix_free
