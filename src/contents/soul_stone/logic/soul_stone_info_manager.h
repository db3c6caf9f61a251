#pragma once
// The soul stone counts by type, in the order the types were first added, written to the
// "soul_stone" save group on every change. Stones of the reserved kind go to the bolteron
// records instead. Process-wide, made on first use; emptied by the reset of all saved data.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::soul_stone::logic {

struct soul_stone_info {
  int32_t index = 0;
  int32_t count = 0;
  bool operator==(const soul_stone_info&) const = default;
};

class soul_stone_info_manager : public platform::event_dispatcher {
 public:
  // Sends api::REFRESH with the type whose count changed.

  static soul_stone_info_manager& getInstance();

  // Credits in_count (at least 1); the reserved kind is banked by the bolteron records.
  bool add(int32_t in_type, int32_t in_count, bool in_need_save);
  // Spends in_count (at least 1, no more than held) and saves.
  bool sub(int32_t in_type, int32_t in_count);
  int32_t get_count(int32_t in_type) const;
  std::optional<soul_stone_info> get_info(int32_t in_type) const;
  bool reset_item(int32_t in_type);
  bool reset();
  bool save();
  const std::vector<int32_t>& index_vec() const { return index_vec_; }

  nlohmann::ordered_json save_info() const;
  bool load_info(const nlohmann::ordered_json* in_obj);
  bool load_info(const nlohmann::json* in_obj);

  void clear();

 private:
  soul_stone_info_manager() = default;
  bool set_count(int32_t in_type, int32_t in_count, bool in_need_save);

  std::map<int32_t, soul_stone_info> items_;
  std::vector<int32_t> index_vec_;
};

}  // namespace vesk::contents::soul_stone::logic
