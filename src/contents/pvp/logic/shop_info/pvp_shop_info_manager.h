#pragma once
// The arena shop's purchase counts of its special items, by goods index; a count exists
// only after the first purchase. The server resets them (answered at login).
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

namespace vesk::contents::pvp::logic::shop_info {

class pvp_shop_info_manager {
 public:
  static pvp_shop_info_manager& getInstance();

  int32_t get_count(int32_t in_index) const;
  // Adds to the count (never below 0) and saves the group.
  bool add_count(int32_t in_index, int32_t in_amount);
  // Drops every count and saves the group.
  bool reset();
  // The reset done again over a loaded copy, in_seen the counts the take reset (as save_info
  // writes them): the buys the copy made since stay counted; a null in_seen drops every count.
  bool reset_again(const nlohmann::json& in_seen);
  bool save();
  nlohmann::json save_info() const;
  // A missing object changes nothing; otherwise the counts are replaced.
  bool load_info(const nlohmann::json* in_obj);
  void clear() { counts_.clear(); }

 private:
  pvp_shop_info_manager() = default;
  std::map<int32_t, int32_t> counts_;
};

}  // namespace vesk::contents::pvp::logic::shop_info
