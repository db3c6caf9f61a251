#pragma once
// The costumes the player owns, by costume index in the order they were gained (or read
// from the save), saved in the group "styling" ({"i": {"<index>": {"i": index}}}). Owning
// is permanent; only the reset of all saved data empties it. Process-wide.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vesk::contents::styling::logic::info {

struct styling_info {
  int32_t index = -1;
  bool operator==(const styling_info&) const = default;
};

class styling_info_manager {
 public:
  static styling_info_manager& getInstance();

  // False when owned already or negative; saves when asked.
  bool add_item(int32_t in_index, bool in_need_save = true);
  std::optional<styling_info> get_item(int32_t in_index) const;
  std::vector<int32_t> index_vec() const;
  bool save();
  bool reset();

  nlohmann::json save_info() const;
  // Replaces the owned costumes; false (nothing changed) for no object.
  bool load_info(const nlohmann::json* in_value);

  void clear() { items_.clear(); }

 private:
  styling_info_manager() = default;
  std::vector<std::pair<int32_t, styling_info>> items_;
};

}  // namespace vesk::contents::styling::logic::info
