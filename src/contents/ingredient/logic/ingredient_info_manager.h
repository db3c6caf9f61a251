#pragma once
// The ingredient inventory: one record per type in the order of first receipt (a record
// stays, also at count 0), written to the "ingredient" save group. Process-wide, made on
// first use; emptied by the reset of all saved data.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "contents/ingredient/logic/ingredient_info.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::ingredient::logic {

class ingredient_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "event_refresh";

  static ingredient_info_manager& getInstance();

  // Adds in_count (at least 1) of a type, making its record at the end of the list.
  bool take_item(int32_t in_type, int32_t in_count, bool in_need_save);
  // Removes in_count (at least 1); refused when fewer are owned.
  bool use_item(int32_t in_type, int32_t in_count, bool in_need_save);
  int32_t get_count(int32_t in_type) const;
  std::optional<ingredient_info> get_info(int32_t in_type) const;
  const std::vector<ingredient_info>& item_vec() const { return items_; }
  // Empties the inventory and saves.
  bool reset();
  bool save();

  nlohmann::ordered_json save_info() const;
  bool load_info(const nlohmann::ordered_json* in_obj);
  bool load_info(const nlohmann::json* in_obj);

  // Empty, unsaved (tests).
  void clear() { items_.clear(); }

 private:
  ingredient_info_manager() = default;
  ingredient_info* find(int32_t in_type);
  bool set_count(int32_t in_type, int32_t in_count, bool in_need_save, bool in_need_dispatch);

  std::vector<ingredient_info> items_;
};

}  // namespace vesk::contents::ingredient::logic
