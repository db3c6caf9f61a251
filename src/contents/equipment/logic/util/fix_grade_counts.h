#pragma once
// The pity counters of a kind of paid draw (the premium equipment picks, the ring pet
// draws): one count per type 0 to N - 1 (no other type has one), written to the kind's
// save group (Self::save) on every change. The kind counts up and reads its save.
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace vesk::contents::equipment::logic::util {

template <class Self, std::size_t N>
class fix_grade_counts {
 public:
  static bool is_enable_type(int32_t in_type) { return in_type >= 0 && in_type < static_cast<int32_t>(N); }
  // False for a type without a counter.
  bool reset_count(int32_t in_type) {
    if (!is_enable_type(in_type)) return false;
    counts_[static_cast<std::size_t>(in_type)] = 0;
    (void)self().save();
    return true;
  }
  // -1 for a type without a counter.
  int32_t get_count(int32_t in_type) const {
    return is_enable_type(in_type) ? counts_[static_cast<std::size_t>(in_type)] : -1;
  }
  bool reset(bool in_is_save) {
    counts_.fill(0);
    if (in_is_save) (void)self().save();
    return true;
  }
  // {"0": {"c": n}, ... "N - 1": {...}}.
  nlohmann::json save_info() const {
    nlohmann::json out = nlohmann::json::object();
    for (std::size_t type = 0; type < counts_.size(); ++type) out[std::to_string(type)] = {{"c", counts_[type]}};
    return out;
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }

  std::array<int32_t, N> counts_{};
};

}  // namespace vesk::contents::equipment::logic::util
