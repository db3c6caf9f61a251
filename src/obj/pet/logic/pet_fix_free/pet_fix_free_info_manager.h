#pragma once
// The paid-pick counters of the normal (0), premium (1) and all (7) picks; every
// fifteenth paid pick of a kind turns into a choice ticket. Changes write
// "pet_fix_free" at once. Process-wide.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "common_lib/data/data_struct.h"

namespace vesk::obj::pet::logic::pet_fix_free {

class pet_fix_free_info_manager {
 public:
  static pet_fix_free_info_manager& getInstance();

  // -1 for a kind without a counter.
  int32_t get_count(int32_t in_kind) const;
  // The new count; 0 for a kind without a counter.
  int32_t add_count(int32_t in_kind);
  bool reset_count(int32_t in_kind);
  bool reset(bool in_need_save);
  bool is_enable_type(int32_t in_kind) const;

  nlohmann::json save_info() const;
  // Drops nothing: entries of kinds 0, 1 and 7 set their counters, others are ignored.
  bool load_info(const nlohmann::json* in_obj);

 private:
  pet_fix_free_info_manager();
  void make_counters();

  common_lib::data::data_struct items_;
};

}  // namespace vesk::obj::pet::logic::pet_fix_free
