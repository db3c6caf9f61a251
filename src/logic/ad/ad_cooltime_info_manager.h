#pragma once
// Advert cooldowns: cooldown type -> end time in seconds of the game clock, kept in
// insertion order and stored in the save group "ad". A cooldown runs while the game
// clock is below its end; passed entries stay until reset or restarted.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vesk::logic::ad {

class ad_cooltime_info_manager {
 public:
  static ad_cooltime_info_manager& getInstance();

  bool add_item(int32_t in_type);
  bool remove_item(int32_t in_type, bool in_is_save);
  std::optional<double> get_item(int32_t in_type) const;
  double get_end_sec(int32_t in_type) const;
  void save();
  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_obj);
  bool reset();

  // Empties the table without saving (tests).
  void clear() { table_.clear(); }

 private:
  ad_cooltime_info_manager() = default;
  std::vector<std::pair<int32_t, double>> table_;
};

}  // namespace vesk::logic::ad
